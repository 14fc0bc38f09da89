// Draws a picture on its object: a rectangle of a texture, or SVG art rasterised at
// the size it is shown in pixels (again after a big change of zoom or window size),
// tinted by a colour and placed by the transform, mirroring included.
#pragma once

#include <glm/vec2.hpp>

#include <memory>

#include "engine/graphics/color.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"

namespace engine {

class SvgTexture;

class SpriteRenderer : public Drawable {
 public:
  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(const Sprite& sprite);
  // SVG art shown `size` world units across, around `pivot` (0..1).
  void SetArt(std::shared_ptr<SvgTexture> art, glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f));

  Color GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  bool FlipX() const { return flip_.x < 0.0f; }
  void SetFlipX(bool flip) { flip_.x = flip ? -1.0f : 1.0f; }
  bool FlipY() const { return flip_.y < 0.0f; }
  void SetFlipY(bool flip) { flip_.y = flip ? -1.0f : 1.0f; }

  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  void Draw(Renderer& renderer, const OrthographicView& view) override;

 private:
  Sprite sprite_;
  std::shared_ptr<SvgTexture> art_;
  Color color_ = kWhite;
  glm::vec2 flip_{1.0f};
  std::shared_ptr<Material> material_;
};

}  // namespace engine
