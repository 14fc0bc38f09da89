// Where the mode-select screen's eight tiles, their records and their board
// buttons stand, and which colour roles they take.
#pragma once

#include "engine/scene/game_object.h"

namespace app {

// The mode-select screen under the UI root.
void BuildModeSelectScreen(engine::GameObject& ui);

}  // namespace app
