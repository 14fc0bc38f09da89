/*
 * Keeps two caches in one store: the art files by path, and the rasters by art and pixel size. A
 * picture compares the size it wants with the size it last drew, and when they differ
 * ContentChanged reports it; BuildMesh then fetches the matching raster and puts it into the
 * sprite before the base class builds the mesh.
 */
#include "ui/widgets/svg_image.h"

#include <glm/common.hpp>

#include <fstream>
#include <iterator>
#include <map>
#include <tuple>

#include "engine/graphics/svg_texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/service_store.h"
#include "engine/widgets/canvas.h"

namespace {

struct SvgStore {
  std::map<std::string, std::shared_ptr<const SvgSource>> files;
  // One raster per art and size, shared by every picture that shows it so.
  std::map<std::tuple<const SvgSource*, int, int>, std::unique_ptr<engine::SvgTexture>> rasters;
};
SvgStore& Store() { return engine::Services().Get<SvgStore>(); }

const engine::Texture* Raster(const std::shared_ptr<const SvgSource>& art, glm::ivec2 pixels) {
  // The key holds the art's address, not a reference to it, so an art must outlive its rasters.
  // Art from LoadSvgSource stays alive because the store keeps it.
  auto& raster = Store().rasters[{art.get(), pixels.x, pixels.y}];
  if (!raster) raster = std::make_unique<engine::SvgTexture>(art->text, art->name);
  return raster->At(pixels);
}

}  // namespace

std::shared_ptr<const SvgSource> LoadSvgSource(const std::string& path) {
  auto& file = Store().files[path];
  if (file) return file;
  std::ifstream in(engine::Resources::Root() + "/" + path, std::ios::binary);
  if (!in) {
    // The slot stays empty after a failure, so a later call for this path tries the file again.
    engine::LogError("Could not read the art {}", path);
    return nullptr;
  }
  auto source = std::make_shared<SvgSource>();
  source->name = path;
  source->text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  file = std::move(source);
  return file;
}

void SvgImage::SetArt(std::shared_ptr<const SvgSource> art) {
  art_ = std::move(art);
  // No wanted size is ever below 1 x 1, so zero forces a fresh raster for the new art.
  rasterised_ = {0, 0};
  SetVerticesDirty();
}

glm::ivec2 SvgImage::WantedPixels() {
  engine::ui::RectTransform& rect = GetRectTransform();
  engine::ui::Canvas* canvas = rect.GetCanvas();
  float perUnit = canvas ? canvas->ScaleFactor() : 1.0f;
  glm::vec2 size = rect.Rect().Size() * perUnit;
  // Rounded up so the raster is never smaller than the picture: 64.2 units at scale 1.5 are 96.3
  // pixels, which become 97.
  return glm::max(glm::ivec2(glm::ceil(size)), glm::ivec2(1));
}

bool SvgImage::ContentChanged() { return art_ && WantedPixels() != rasterised_; }

void SvgImage::BuildMesh(engine::ui::UIMesh& mesh, const engine::ui::UIRect& rect) {
  if (art_) {
    rasterised_ = WantedPixels();
    // Works on a copy of the sprite so that only its texture changes.
    engine::ui::UISprite sprite = Sprite();
    sprite.texture = Raster(art_, rasterised_);
    SetSprite(sprite);
  }
  Image::BuildMesh(mesh, rect);
}
