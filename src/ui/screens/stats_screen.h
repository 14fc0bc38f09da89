// The statistics screen, reached from home: four totals of every player, as the ad
// server last delivered them, seven figures from this player's records, and the games
// service's achievements, leaderboards and sign-in. Back leads home.
#pragma once

#include "engine/scene/handle.h"
#include "ui/framework/ui_screen_base.h"

class UIText;

class StatsScreen : public UIScreenBase {
 public:
  engine::Handle<UIText> globalDeaths;
  engine::Handle<UIText> globalBounces;
  engine::Handle<UIText> globalDistance;
  engine::Handle<UIText> globalPickups;
  engine::Handle<UIText> personalDeaths;
  engine::Handle<UIText> personalBounces;
  engine::Handle<UIText> personalDistance;
  engine::Handle<UIText> levelsCompleted;
  engine::Handle<UIText> setLevelDeaths;
  engine::Handle<UIText> endlessDeaths;
  engine::Handle<UIText> dailyDeaths;
  engine::Handle<UIText> logInText;

  UIMenus GetBackScreen() override { return UIMenus::Home; }

  // Writes the community totals when `success`; the remote settings' completion.
  void UpdateGlobalStats(bool success);
  void RefreshLoginText();
  void OnPlayServicesLogin(bool success);

  void OnClickAchievements();
  void OnClickLeaderboards();
  void OnClickLogin() {}

 protected:
  void Init() override;
  void ScreenOpening() override;
  void Update() override;

 private:
  void UpdatePersonalStats();
};
