// The game's SVG art for the ball and the props, read once from the assets folder
// and shared by everything that shows it. The art is white; renderers tint it by
// colour role.
#pragma once

#include <memory>
#include <string>

namespace engine {
class SvgTexture;
}

namespace app {

// "coin" reads art/coin.svg; none (logged) when the file can't be read.
std::shared_ptr<engine::SvgTexture> PropArt(const std::string& name);

}  // namespace app
