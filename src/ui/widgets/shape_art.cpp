/*
 * Rounds the asked size and radius to whole units, then looks the shape up under those three
 * numbers and writes its SVG only the first time.
 */
#include "ui/widgets/shape_art.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "engine/scene/service_store.h"

namespace {

struct ShapeCache {
  std::map<std::tuple<int, int, int>, std::shared_ptr<const SvgSource>> shapes;
};

}  // namespace

std::shared_ptr<const SvgSource> RoundedRectArt(glm::vec2 size, float radius) {
  int w = std::max(1, static_cast<int>(size.x + 0.5f));
  int h = std::max(1, static_cast<int>(size.y + 0.5f));
  // The cap keeps the corners within the shorter side: 100 x 40 with radius 25 gives 20, a pill.
  int r = std::clamp(static_cast<int>(radius + 0.5f), 0, std::min(w, h) / 2);
  auto& shapes = engine::Services().Get<ShapeCache>().shapes;
  // A reference to the map's slot, so the assignment below fills the cache.
  auto& shape = shapes[{w, h, r}];
  if (!shape) {
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
        R"(<rect width="{0}" height="{1}" rx="{2}" ry="{2}" fill="#fff"/></svg>)",
        w, h, r);
    auto made = std::make_shared<SvgSource>();
    made->name = fmt::format("rounded_{}x{}_{}", w, h, r);
    made->text.assign(svg.begin(), svg.end());
    shape = std::move(made);
  }
  return shape;
}
