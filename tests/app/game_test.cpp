#include "app/game.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "services/log_lines.h"
#include "support/headless_game.h"
#include "support/touches.h"
#include "text/sheet_share_text.h"
#include "ui/framework/ui_screen_manager.h"

namespace {

TEST(Game, WhatOneLaunchSavesTheNextReadsBack) {
  test_support::TempFolder folder("relaunch");
  {
    auto game = test_support::StartHeadlessGame(folder.Path());
    ASSERT_TRUE(game);
    game->Step();
    GameSettings::SetPrefs("TotalBounces", 41);
    game->Step();
  }
  auto game = test_support::StartHeadlessGame(folder.Path());
  ASSERT_TRUE(game);
  EXPECT_EQ(GameSettings::GetPrefs("TotalBounces", 0), 41);
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "prefs.db"));
}

// A level played on its own has no menus, and so keeps no score. The level looks for the
// game screen after a death; the look once made a screen manager, whose being there
// turned scoring on from the second life.
TEST(Game, ALevelPlayedOnItsOwnKeepsNoScoreAcrossDeaths) {
  test_support::TempFolder folder("lone-level");
  app::LaunchOptions options;
  options.level = "LearnToBounce";
  auto game = test_support::StartHeadlessGame(folder.Path(), options);
  ASSERT_TRUE(game);
  test_support::Player player(*game);
  player.Wait(2);
  for (int life = 0; life < 2; ++life) {
    player.Drag({900, 200}, {1000, 200});  // far from the ball, which falls past it
    player.Wait(6);
  }
  EXPECT_FALSE(UIScreenManager::IsInstantiated());
  EXPECT_TRUE(GameSettings::DisableScoringAndProgress());
  EXPECT_EQ(ScoreManager::TotalDeaths(), 0);
}

// A tween that finds no canvas group on its widget says so; every widget that the
// game builds with a tween carries one, so a launch says nothing of the kind.
TEST(Game, EveryTweenedWidgetCarriesTheCanvasGroupItsTweenLooksFor) {
  test_support::TempFolder folder("canvas-groups");
  LogLines log;
  auto game = test_support::StartHeadlessGame(folder.Path());
  ASSERT_TRUE(game);
  game->Step();
  EXPECT_EQ(log.CountContaining("does not have a canvas group"), 0);
}

TEST(Game, ABadSettingsFileIsNamedInTheError) {
  test_support::TempFolder folder("settings");
  std::filesystem::path overlay = folder.Path() / "mine.json";
  {
    std::ofstream out(overlay);
    out << R"({ "serverUrl": 3 })";
  }
  app::Game::Setup setup;
  setup.options.dataDir = folder.Path().string();
  setup.options.settingsFile = overlay.string();
  setup.platform = std::make_unique<engine::HeadlessPlatform>();
  std::string error;
  EXPECT_FALSE(app::Game::Start(std::move(setup), error));
  EXPECT_NE(error.find("mine.json: serverUrl"), std::string::npos) << error;
}

// The maker's handle and the store link of a shared clip come from the settings.
TEST(Game, ShareMessagesCarryTheHandleAndLinkOfTheSettings) {
  test_support::TempFolder folder("share-settings");
  std::filesystem::path overlay = folder.Path() / "mine.json";
  {
    std::ofstream out(overlay);
    out << R"({ "shareHandle": "@tester", "shareStoreLink": "https://get.example/q" })";
  }
  app::LaunchOptions options;
  options.settingsFile = overlay.string();
  auto game = test_support::StartHeadlessGame(folder.Path(), options);
  ASSERT_TRUE(game);
  EXPECT_EQ(Data::ShareText().MessageAt(0),
            "I just played #Quibbly You should too by @tester Download: https://get.example/q");
  EXPECT_EQ(Data::ShareText().MessageAt(3),
            "The new game from @tester is awesome #Quibbly Download: https://get.example/q");
}

}  // namespace
