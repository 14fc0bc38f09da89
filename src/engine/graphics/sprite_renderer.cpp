/*
 * Holds one source of picture at a time: SetSprite drops any SVG art, and SetArt leaves a sprite
 * with size and pivot but no texture. Draw then fills in that texture from the art before it
 * passes the sprite and the mirrored model matrix to the renderer.
 */
#include "engine/graphics/sprite_renderer.h"

#include <glm/common.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_transform_2d.hpp>

#include <cmath>

#include "engine/graphics/orthographic_view.h"
#include "engine/graphics/svg_texture.h"
#include "engine/scene/game_object.h"

namespace engine {

void SpriteRenderer::SetSprite(const Sprite& sprite) {
  sprite_ = sprite;
  art_.reset();
}

void SpriteRenderer::SetArt(std::shared_ptr<SvgTexture> art, glm::vec2 size, glm::vec2 pivot) {
  art_ = std::move(art);
  sprite_ = Sprite{.texture = nullptr, .size = size, .pivot = pivot};
}

void SpriteRenderer::Draw(Renderer& renderer, const OrthographicView& view) {
  const Transform& transform = GetTransform();
  const glm::mat3& model = transform.LocalToWorld();
  if (art_) {
    // The shown size in pixels: world size through the transform's scale, over the pixel size.
    const glm::vec2 scale(glm::length(glm::vec2(model[0])), glm::length(glm::vec2(model[1])));
    const float perPixel = view.WorldUnitsPerPixel();
    if (perPixel <= 0.0f) return;
    // A side of 2 units at scale 1.5, with 0.25 units to the pixel, asks for 12 pixels; fractions
    // round up below.
    const glm::vec2 pixels = glm::abs(sprite_.size * scale) / perPixel;
    sprite_.texture = art_->At(glm::ivec2(glm::ceil(pixels)));
    if (!sprite_.texture) return;
  }
  // Multiplied on the right, the flip mirrors in the sprite's own space, before the object's
  // rotation and position apply.
  const glm::mat3 flipped = glm::scale(model, flip_);
  renderer.DrawSprite(sprite_, flipped,
                      {.material = material_.get(),
                       .color = color_,
                       .layer = SortingLayer(),
                       .order = SortingOrder(),
                       .depth = transform.Position().z,
                       .feather = sprite_.texture == nullptr});
}

}  // namespace engine
