// Where the screens of a run stand and which colour roles they take: the in-game
// display with its banner, pause overlay and countdown (game.cpp), and the
// game-end screen with its crown and the reward-offer screen (game_end.cpp).
#pragma once

#include "engine/scene/game_object.h"

namespace app {

// Each builds one screen below the UI root made by BuildUiRoot.
void BuildGameScreen(engine::GameObject& ui);
void BuildGameEndScreen(engine::GameObject& ui);
void BuildGameEndAdsScreen(engine::GameObject& ui);

}  // namespace app
