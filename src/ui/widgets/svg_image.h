// A picture from SVG art, rasterised at the size it is shown at rest (its rectangle
// times the canvas's pixels per unit), so that it stays sharp on any screen. Pictures
// of one art at one size share one raster; a tween's passing scale asks for none.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/image.h"

// The text of an SVG file (or of a shape made in code) and a name that tells it apart.
struct SvgSource {
  std::string name;
  std::vector<std::uint8_t> text;
};

class SvgImage : public engine::ui::Image {
 public:
  void SetArt(std::shared_ptr<const SvgSource> art);
  const std::shared_ptr<const SvgSource>& Art() const { return art_; }

 protected:
  void BuildMesh(engine::ui::UIMesh& mesh, const engine::ui::UIRect& rect) override;
  bool ContentChanged() override;

 private:
  glm::ivec2 WantedPixels();

  std::shared_ptr<const SvgSource> art_;
  glm::ivec2 rasterised_{0};
};

// The art file at a resource path ("art/icons/play.svg"), read once; none (logged) when
// it can't be read.
std::shared_ptr<const SvgSource> LoadSvgSource(const std::string& path);
