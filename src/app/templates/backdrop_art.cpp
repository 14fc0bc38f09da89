#include "app/templates/backdrop_art.h"

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/game_files.h"
#include "engine/graphics/graphics_registry.h"
#include "engine/graphics/image.h"
#include "engine/graphics/svg_texture.h"
#include "engine/scene/log.h"
#include "engine/scene/service_store.h"
#include "gameplay/camera/background.h"

namespace app {

namespace {

constexpr std::string_view kResourceFolder = "Textures/BG/";
// A tile covers 8 world units, about 300 pixels on the reference canvas: drawn at
// 512 it stays sharp on windows up to about 1.7 times that size.
constexpr int kTilePixels = 512;

struct TileShelf {
  // By file; none for art that could not be read, so it is not read again.
  std::map<std::string, std::unique_ptr<engine::SvgTexture>> tiles;
};

// Named `name`: the backdrop knows the tile it already shows by it.
std::unique_ptr<engine::SvgTexture> ReadTile(const std::string& path, const std::string& name) {
  std::optional<std::vector<std::uint8_t>> bytes = engine::ReadFileBytes(path);
  if (!bytes) {
    engine::LogError("No repeating art {}: cannot read {}", name, path);
    return nullptr;
  }
  auto tile = std::make_unique<engine::SvgTexture>(std::move(*bytes), name);
  tile->SetWrap(engine::TextureWrap::Repeat);
  return tile;
}

const engine::Texture* Tile(const std::string& relativePath, const std::string& name,
                            glm::ivec2 pixels) {
  if (!engine::Graphics().renderer) return nullptr;  // no pictures without drawing
  auto& tiles = engine::Services().Get<TileShelf>().tiles;
  auto found = tiles.find(relativePath);
  if (found == tiles.end()) {
    found =
        tiles.emplace(relativePath, ReadTile(GameFiles::AssetsDir() + "/art/" + relativePath, name))
            .first;
  }
  if (!found->second) return nullptr;
  // Always asked at one size, so it is drawn once and the pointer stays valid.
  return found->second->At(pixels);
}

}  // namespace

const engine::Texture* BackdropTile(const std::string& resourcePath) {
  std::string id = resourcePath;
  if (id.starts_with(kResourceFolder)) id.erase(0, kResourceFolder.size());
  return Tile("backgrounds/" + id + ".svg", id, glm::ivec2(kTilePixels));
}

const engine::Texture* RepeatingArt(const std::string& name, glm::ivec2 pixels) {
  return Tile(name + ".svg", name, pixels);
}

void InstallBackdropTiles() { Background::SetTextureLoader(BackdropTile); }

}  // namespace app
