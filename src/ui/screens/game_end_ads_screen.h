// The reward-offer screen after a run: it holds the flags through which a level
// asks for a revive or double-coins offer, and leads back to the game-end screen.
// No switch leads to it in this edition, so it never opens and shows nothing.
#pragma once

#include "ui/framework/ui_screen_base.h"

class GameEndAdsScreen : public UIScreenBase {
 public:
  static bool NeedToShowReviveVideo();
  static void SetNeedToShowReviveVideo(bool value);
  static bool ShowReviveReward();
  static void SetShowReviveReward(bool value);
  static bool ShowDoubleCoinsReward();
  static void SetShowDoubleCoinsReward(bool value);

  UIMenus GetBackScreen() override { return UIMenus::GameEnd; }
};
