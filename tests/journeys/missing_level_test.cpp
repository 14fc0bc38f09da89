// A level whose template can't be found: each menu that would start it stays where it
// is and the log names what is missing, instead of opening an empty game screen from
// which only quitting leads out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/sheet_set_levels.h"
#include "core/assets.h"
#include "core/data.h"
#include "gameplay/level/level_common.h"
#include "services/log_lines.h"
#include "support/headless_game.h"
#include "support/touches.h"

namespace {

constexpr double kSwitchSeconds = 1.5;   // a cross-fade is one second of UI time
constexpr double kGameEndSeconds = 6.0;  // from the win to a tappable end screen

// Takes the set level of that row out of the registry, as a build that lost it would.
void LoseSetLevel(int row) {
  auto& templates = Assets::Instance().setLevelTemplates;
  const std::string& name = Data::SetLevels().Item(row).templateName;
  std::erase_if(templates, [&](const engine::Template& entry) { return entry.name == name; });
}

std::string MissingSetLevelLine(int row) {
  return "Set Level \"" + Data::SetLevels().Item(row).templateName + "\" could not be found";
}

struct Launch {
  explicit Launch(const std::string& name)
      : folder(name), game(test_support::StartHeadlessGame(folder.Path())), player(*game) {
    player.Wait(kSwitchSeconds);
  }
  test_support::TempFolder folder;
  std::unique_ptr<app::Game> game;
  test_support::Player player;
};

TEST(MissingLevel, TheModeScreenStaysWhenAnArenaCannotBeMade) {
  Launch launch("missing-arena");
  LogLines log;
  Assets::Instance().survivalLevelTemplate = {};
  ASSERT_TRUE(launch.player.Tap("OnClickPlay"));
  launch.player.Wait(kSwitchSeconds);
  ASSERT_TRUE(launch.player.Tap("OnClickSurvival"));
  launch.player.Wait(kSwitchSeconds);
  EXPECT_EQ(launch.player.Screen(), "ModeSelect");
  EXPECT_EQ(LevelCommon::CurrentLevel(), nullptr);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Level template \"Survival\" could not be found"));
  // The other tiles still play.
  ASSERT_TRUE(launch.player.Tap("OnClickColorMatch"));
  launch.player.Wait(kSwitchSeconds);
  EXPECT_EQ(launch.player.Screen(), "Game");
}

TEST(MissingLevel, TheLevelListStaysWhenItsLevelCannotBeMade) {
  Launch launch("missing-set-level");
  LogLines log;
  LoseSetLevel(0);
  ASSERT_TRUE(launch.player.OpenLevelFromHome("Level1"));
  EXPECT_EQ(launch.player.Screen(), "LevelSelect");
  EXPECT_EQ(LevelCommon::CurrentLevel(), nullptr);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, MissingSetLevelLine(0)));
}

TEST(MissingLevel, TheGameEndStaysWithItsLevelWhenTheNextCannotBeMade) {
  Launch launch("missing-next-level");
  ASSERT_TRUE(launch.player.OpenLevelFromHome("Level1"));
  ASSERT_EQ(launch.player.Screen(), "Game");
  LogLines log;
  LoseSetLevel(1);
  LevelCommon::CurrentLevel()->Win();
  launch.player.Wait(kGameEndSeconds);
  ASSERT_EQ(launch.player.Screen(), "GameEnd");

  ASSERT_TRUE(launch.player.Tap("OnClickNextLevel")) << launch.player.Buttons();
  launch.player.Wait(kSwitchSeconds);
  EXPECT_EQ(launch.player.Screen(), "GameEnd");
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, MissingSetLevelLine(1)));
  ASSERT_NE(LevelCommon::CurrentLevel(), nullptr);
  EXPECT_EQ(LevelCommon::CurrentLevel()->LevelNum(), 0);
  // The level that was won can still be played again.
  ASSERT_TRUE(launch.player.Tap("OnClickReplay"));
  launch.player.Wait(kSwitchSeconds);
  EXPECT_EQ(launch.player.Screen(), "Game");
}

}  // namespace
