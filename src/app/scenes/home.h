// Where the home screen's logo and buttons stand and which colour roles they take.
#pragma once

#include "engine/scene/game_object.h"

namespace app {

// The home screen under the UI root, with its logo and its intro clip.
void BuildHomeScreen(engine::GameObject& ui);

}  // namespace app
