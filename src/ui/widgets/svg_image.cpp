#include "ui/widgets/svg_image.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/graphics/svg_texture.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/canvas.h"

void SvgImage::SetArt(std::shared_ptr<engine::SvgTexture> art) {
  art_ = std::move(art);
  rasterised_ = {0, 0};
  SetVerticesDirty();
}

glm::ivec2 SvgImage::WantedPixels() {
  engine::ui::RectTransform& rect = GetRectTransform();
  engine::ui::Canvas* canvas = rect.GetCanvas();
  float perUnit = canvas ? canvas->ScaleFactor() : 1.0f;
  glm::vec2 size = rect.Rect().Size() * glm::abs(GetTransform().LossyScale()) * perUnit;
  return glm::max(glm::ivec2(glm::ceil(size)), glm::ivec2(1));
}

bool SvgImage::ContentChanged() {
  if (!art_) return false;
  if (rasterised_.x <= 0) return true;
  glm::vec2 ratio = glm::vec2(WantedPixels()) / glm::vec2(rasterised_);
  float largest = std::max(ratio.x, ratio.y);
  float smallest = std::min(ratio.x, ratio.y);
  return largest > engine::SvgTexture::kResizeRatio ||
         smallest < 1 / engine::SvgTexture::kResizeRatio;
}

void SvgImage::BuildMesh(engine::ui::UIMesh& mesh, const engine::ui::UIRect& rect) {
  if (art_) {
    glm::ivec2 wanted = WantedPixels();
    engine::ui::UISprite sprite = Sprite();
    sprite.texture = art_->At(wanted);
    rasterised_ = wanted;
    SetSprite(sprite);
  }
  Image::BuildMesh(mesh, rect);
}
