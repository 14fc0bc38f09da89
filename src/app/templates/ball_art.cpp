/*
 * Finds a character's picture by name; each CharacterArt call makes a new texture from the
 * source's text, or gives null when the source could not be loaded.
 */
#include "app/templates/ball_art.h"

#include "engine/graphics/svg_texture.h"
#include "ui/widgets/svg_image.h"

namespace app {

std::shared_ptr<const SvgSource> CharacterCanvasArt(const std::string& name) {
  return LoadSvgSource("art/characters/" + name + ".svg");
}

std::shared_ptr<engine::SvgTexture> CharacterArt(const std::string& name) {
  std::shared_ptr<const SvgSource> source = CharacterCanvasArt(name);
  if (!source) return nullptr;
  return std::make_shared<engine::SvgTexture>(source->text, source->name);
}

}  // namespace app
