// Where the statistics screen's figures and games-service buttons stand, and which
// colour roles they take.
#pragma once

#include "engine/scene/game_object.h"

namespace app {

// The statistics screen under the UI root.
void BuildStatsScreen(engine::GameObject& ui);

}  // namespace app
