// The game's two scenes: the loader, which shows a bouncing ball while the main
// scene is made, and the main scene with the game camera, the screens and the core.
#pragma once

#include "engine/scene/world.h"

namespace app {

void RegisterScenes(engine::World& world);
void BuildLoaderScene(engine::World& world);
void BuildMainScene(engine::World& world);

}  // namespace app
