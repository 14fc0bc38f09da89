// Art that repeats edge to edge: the ten backdrop tiles behind the corridor (from
// art/backgrounds) and the bricks of smashable walls (from art/props). Each is drawn
// once, at one size, as a repeating picture, so meshes can lay it out with uvs past 1.
#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace engine {
class Texture;
}

namespace app {

// "Textures/BG/BG_Polka" gives art/backgrounds/BG_Polka.svg as a repeating texture
// named "BG_Polka". None while the game runs without drawing, or when the art is
// missing (logged once).
const engine::Texture* BackdropTile(const std::string& resourcePath);

// "props/smashy_clean" gives art/props/smashy_clean.svg as a repeating texture of
// `pixels`; none as above.
const engine::Texture* RepeatingArt(const std::string& name, glm::ivec2 pixels);

// Where the level's backdrop asks for its tiles; called when the camera is made.
void InstallBackdropTiles();

}  // namespace app
