// Where the language screen's eleven buttons stand.
#pragma once

#include "engine/scene/game_object.h"

namespace app {

// The language screen under the UI root.
void BuildLanguagesScreen(engine::GameObject& ui);

}  // namespace app
