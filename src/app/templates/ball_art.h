// The characters' art (art/characters/), read once. Each sprite gets a picture of its
// own: a picture rasterises at the size it is shown, and one shared by balls shown at
// different sizes (a preview beside a tile, a ball mid-blink) would be redrawn each frame.
#pragma once

#include <memory>
#include <string>

struct SvgSource;

namespace engine {
class SvgTexture;
}

namespace app {

// "froggy_body" for a sprite; none (logged) when the file can't be read.
std::shared_ptr<engine::SvgTexture> CharacterArt(const std::string& name);
// The same art for the canvas.
std::shared_ptr<const SvgSource> CharacterCanvasArt(const std::string& name);

}  // namespace app
