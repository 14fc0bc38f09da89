// How the level reaches the screens around a run. Gameplay sits below the screens
// and cannot include them, so the main scene hands it these calls when it is made.
#pragma once

namespace app {

// Points the level's calls at the game screen, the screen manager and the reward
// offers' flags, the settings' review prompt at the rating door, and the run's
// counters at the maker's tracker.
void WireLevelToRunScreens();

}  // namespace app
