// Puts the ball, line and prop templates into the asset registry, where the levels
// and the track look them up: one ball for each character, the menu's preview
// balls, the player's line, the checkpoint, the finish line and the two coins.
#pragma once

class Assets;

namespace app {

void AddBallAndPropTemplates(Assets& assets);

}  // namespace app
