// Pictures on the canvas. An Image shows a sprite (a rectangle of a texture) tinted by
// its colour: stretched over its rectangle, sliced so that the corners keep their
// size (panels, rims), or filled part of the way (progress bars, countdown rings). A
// RawImage shows any texture, such as a render texture, through a uv rectangle.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/widgets/graphic.h"

namespace engine {
class Texture;
}  // namespace engine

namespace engine::ui {

struct UISprite {
  const Texture* texture = nullptr;  // none: a flat rectangle of the image's colour
  glm::vec4 uv{0, 0, 1, 1};          // u0, v0, u1, v1 (texture's bottom left is 0, 0)
  glm::vec4 border{0};               // left, bottom, right, top, in sprite pixels
  glm::vec2 PixelSize() const;       // of the uv rectangle on the texture
  bool operator==(const UISprite&) const = default;
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  // Where a fill starts: for Horizontal left or right, Vertical bottom or top, and
  // Radial360 bottom, right, top or left.
  static constexpr int kOriginLeft = 0, kOriginRight = 1;
  static constexpr int kOriginBottom = 0, kOriginTop = 1;
  static constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;

  const UISprite& Sprite() const { return sprite_; }
  void SetSprite(const UISprite& sprite);
  ImageType Type() const { return type_; }
  void SetType(ImageType type);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1

 protected:
  void BuildMesh(UIMesh& mesh, const UIRect& rect) override;

 private:
  void BuildSliced(UIMesh& mesh, const UIRect& rect) const;
  void BuildLinearFill(UIMesh& mesh, const UIRect& rect) const;
  void BuildRadialFill(UIMesh& mesh, const UIRect& rect) const;

  UISprite sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
};

class RawImage : public Graphic {
 public:
  const Texture* GetTexture() const { return texture_; }
  void SetTexture(const Texture* texture);

 protected:
  void BuildMesh(UIMesh& mesh, const UIRect& rect) override;

 private:
  const Texture* texture_ = nullptr;
};

}  // namespace engine::ui
