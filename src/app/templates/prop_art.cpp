/*
 * Loads SVG art by name on first request and hands out the same shared texture for later requests,
 * keeping its cache in the engine's service store.
 */
#include "app/templates/prop_art.h"

#include <map>

#include "core/game_files.h"
#include "engine/graphics/svg_texture.h"
#include "engine/scene/log.h"
#include "engine/scene/service_store.h"

namespace app {

namespace {

struct ArtCache {
  std::map<std::string, std::shared_ptr<engine::SvgTexture>> art;
};

}  // namespace

std::shared_ptr<engine::SvgTexture> PropArt(const std::string& name) {
  auto& cache = engine::Services().Get<ArtCache>().art;
  if (auto found = cache.find(name); found != cache.end()) return found->second;
  std::string error;
  std::optional<engine::SvgTexture> loaded =
      engine::SvgTexture::Load(GameFiles::AssetsDir() + "/art/" + name + ".svg", error);
  std::shared_ptr<engine::SvgTexture> art;
  if (loaded) {
    art = std::make_shared<engine::SvgTexture>(std::move(*loaded));
  } else {
    engine::LogError("Could not read the art {}: {}", name, error);
  }
  // A failed load is stored as null too, so it is logged once and later calls return null without
  // trying the file again.
  cache[name] = art;
  return art;
}

}  // namespace app
