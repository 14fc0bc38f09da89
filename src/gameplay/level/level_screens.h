// What a level tells the screens, which sit above gameplay: the game screen's HUD,
// the switch to the game-end screen and the reward offers. The menus set these when
// they are made; a level played on its own, without menus, has none, and then each
// call does nothing (the screen manager and the game screen read as absent).
#pragma once

#include <functional>

struct LevelScreens {
  // The screen manager exists and the game screen is the current screen.
  std::function<bool()> onGameScreen;
  // A screen cross-fade is running.
  std::function<bool()> transitioning;
  // Cross-fades to the game-end screen over `transitionSeconds`.
  std::function<void(float transitionSeconds)> switchToGameEnd;

  // The game screen (each present only while that screen exists).
  std::function<void()> onGameStart;                  // hide the banner, fade the HUD in
  std::function<void()> pickupCollected;              // refresh the pickup or coin display
  std::function<void(bool, bool, bool)> pickupSlots;  // the three pickup slots
  std::function<void(float seconds)> setUnpauseTimer;
  std::function<void()> hideUnpauseTimer;
  std::function<void()> onLineBounce;  // the minimum-bounce counter

  // The game runs inside the makers' editor (`--platform editor`), the only place
  // where the reward offers are raised.
  std::function<bool()> inEditor;

  // The reward-offer screen's flags.
  std::function<bool()> needToShowReviveVideo;
  std::function<void(bool revive, bool doubleCoins)> setRewardOffers;

  static const LevelScreens& Get();
  static void Set(LevelScreens screens);
};
