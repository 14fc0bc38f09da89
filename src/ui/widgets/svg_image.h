// A picture from SVG art, rasterised at the size it is shown (its rectangle, its
// scale and the canvas's pixels per unit), so that it stays sharp on any screen. A new
// picture is asked for only when the shown size moves well away from the last one.
#pragma once

#include <glm/vec2.hpp>

#include <memory>

#include "engine/widgets/image.h"

namespace engine {
class SvgTexture;
}

class SvgImage : public engine::ui::Image {
 public:
  void SetArt(std::shared_ptr<engine::SvgTexture> art);
  const std::shared_ptr<engine::SvgTexture>& Art() const { return art_; }

 protected:
  void BuildMesh(engine::ui::UIMesh& mesh, const engine::ui::UIRect& rect) override;
  bool ContentChanged() override;

 private:
  glm::ivec2 WantedPixels();

  std::shared_ptr<engine::SvgTexture> art_;
  glm::ivec2 rasterised_{0};
};
