// Where the settings screen's switches, links and erase button stand, and which
// colour roles they take.
#pragma once

#include "engine/scene/game_object.h"

namespace app {

// The settings screen under the UI root; the game's settings give the web host of the
// credits address and the support mail's address.
void BuildSettingsScreen(engine::GameObject& ui);

}  // namespace app
