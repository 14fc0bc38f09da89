// What a level tells the screens, which sit above gameplay: the game screen's HUD,
// the switch to the game-end screen and the reward offers. The app binds every call
// at start-up; a level played on its own, without menus, finds the screen manager
// and the game screen absent through them, and then each call does nothing.
#pragma once

#include <vector>

#include "engine/scene/hook.h"

struct LevelScreens {
  // The screen manager exists and the game screen is the current screen.
  engine::Hook<bool()> onGameScreen{"LevelScreens.onGameScreen"};
  // A screen cross-fade is running.
  engine::Hook<bool()> transitioning{"LevelScreens.transitioning"};
  // Cross-fades to the game-end screen over `transitionSeconds`.
  engine::Hook<void(float transitionSeconds)> switchToGameEnd{"LevelScreens.switchToGameEnd"};

  // The game screen (each present only while that screen exists).
  engine::Hook<void()> onGameStart{"LevelScreens.onGameStart"};  // hide the banner, fade the HUD in
  engine::Hook<void()> pickupCollected{
      "LevelScreens.pickupCollected"};  // refresh the pickup or coin display
  engine::Hook<void(bool, bool, bool)> pickupSlots{
      "LevelScreens.pickupSlots"};  // the three pickup slots
  engine::Hook<void(float seconds)> setUnpauseTimer{"LevelScreens.setUnpauseTimer"};
  engine::Hook<void()> hideUnpauseTimer{"LevelScreens.hideUnpauseTimer"};
  engine::Hook<void()> onLineBounce{"LevelScreens.onLineBounce"};  // the minimum-bounce counter

  // The game runs inside the makers' editor (`--platform editor`), the only place
  // where the reward offers are raised.
  engine::Hook<bool()> inEditor{"LevelScreens.inEditor"};

  // The reward-offer screen's flags.
  engine::Hook<bool()> needToShowReviveVideo{"LevelScreens.needToShowReviveVideo"};
  engine::Hook<void(bool revive, bool doubleCoins)> setRewardOffers{"LevelScreens.setRewardOffers"};

  // Every call above, for the check that start-up binds them all.
  std::vector<engine::HookState> Calls() const;

  static const LevelScreens& Get();
  static void Set(LevelScreens screens);
};
