// Where the customise screen's lists, progress bar and points stand, the look of its
// tiles, the preview ball's two bounces, and the badge that tells of waiting points.
#pragma once

#include "app/templates/ui_kit.h"
#include "engine/scene/game_object.h"

namespace app {

// The customise screen under the UI root.
void BuildCustomiseScreen(engine::GameObject& ui);

// Puts the badge of waiting unlock points on a customise button (the home and
// game-end screens' own).
void AddCustomiseBadge(const ButtonParts& customiseButton);

}  // namespace app
