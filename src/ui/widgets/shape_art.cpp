#include "ui/widgets/shape_art.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "engine/graphics/svg_texture.h"
#include "engine/scene/service_store.h"

namespace {

struct ShapeCache {
  std::map<std::tuple<int, int, int>, std::shared_ptr<engine::SvgTexture>> shapes;
};

}  // namespace

std::shared_ptr<engine::SvgTexture> RoundedRectArt(glm::vec2 size, float radius) {
  int w = std::max(1, static_cast<int>(size.x + 0.5f));
  int h = std::max(1, static_cast<int>(size.y + 0.5f));
  int r = std::clamp(static_cast<int>(radius + 0.5f), 0, std::min(w, h) / 2);
  auto& shapes = engine::Services().Get<ShapeCache>().shapes;
  auto& shape = shapes[{w, h, r}];
  if (!shape) {
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
        R"(<rect width="{0}" height="{1}" rx="{2}" ry="{2}" fill="#fff"/></svg>)",
        w, h, r);
    shape = std::make_shared<engine::SvgTexture>(std::vector<std::uint8_t>(svg.begin(), svg.end()),
                                                 fmt::format("rounded_{}x{}_{}", w, h, r));
  }
  return shape;
}
