/*
 * Loads the icon's SVG from the assets folder, rasterises it to a square bitmap and hands the
 * pixels to the window; if either step fails it logs a warning and returns without touching the
 * window.
 */
#include "app/window_icon.h"

#include "core/game_files.h"
#include "engine/graphics/image.h"
#include "engine/platform/window.h"
#include "engine/scene/log.h"

namespace app {

namespace {
constexpr int kIconPixels = 256;  // systems scale it down for their title bars
}  // namespace

void ShowWindowIcon(engine::Window& window) {
  const std::string path = GameFiles::AssetsDir() + "/art/app_icon.svg";
  auto svg = engine::ReadFileBytes(path);
  // This wording is logged when the read yields nothing, because the rasteriser, which is also
  // given this string, is then never called.
  std::string error = "can't be read";
  std::optional<engine::Image> icon;
  if (svg) icon = engine::RasteriseSvg(*svg, glm::ivec2(kIconPixels), error);
  if (!icon) {
    engine::LogWarning("No window icon: {} {}", path, error);
    return;
  }
  window.SetIcon(icon->rgba.data(), icon->size);
}

}  // namespace app
