// Where the level-select screens' tiles, grids, lock panels and separators stand and
// which colour roles they take: the set line and the minimum-bounce block.
#pragma once

#include "engine/scene/game_object.h"

namespace app {

// Both level-select screens under the UI root: `LevelSelect` and
// `MinimumBounceLevelSelect`.
void BuildLevelSelectScreens(engine::GameObject& ui);

}  // namespace app
