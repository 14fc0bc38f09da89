// The three arenas as the game builds them: the survival arena with its squeezing
// walls and its obstacles, and the switching and colour-match rings. The app puts
// them into the asset registry beside the track's levels.
#pragma once

#include <vector>

#include "core/assets.h"

namespace app {

// Fills the registry's survival, switching and colour-match level templates and the
// survival obstacles. The templates read the registry's wall materials and coin
// when they build, so the order against the level kit does not matter.
void InstallArenaAssets(Assets& assets);

engine::Template SurvivalLevelTemplate();
std::vector<engine::Template> SurvivalObstacleTemplates();
engine::Template SwitchingLevelTemplate();
engine::Template ColorMatchLevelTemplate();

}  // namespace app
