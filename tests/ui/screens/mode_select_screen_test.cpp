// The daily tiles of the mode screen, tapped as a player would: locked on a fresh
// install, and starting the day's run once enough hand-made levels are finished.
#include <gtest/gtest.h>

#include <string>

#include "app/inspection.h"
#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameplay/track/procedural_level.h"
#include "support/headless_game.h"
#include "support/touches.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/screens/mode_select_screen.h"
#include "ui/widgets/shrink_button.h"

namespace {

constexpr double kScreenSeconds = 1.5;

class ModeTiles : public ::testing::Test {
 protected:
  void Tap(const std::string& name) {
    EXPECT_TRUE(player.Tap(name, kScreenSeconds)) << "no button " << name;
  }
  void OpenModeSelect() {
    player.Wait(kScreenSeconds);
    Tap("OnClickPlay");
    ASSERT_EQ(player.Screen(), "ModeSelect");
  }

  test_support::TempFolder folder{"mode-tiles"};
  std::unique_ptr<app::Game> game = test_support::StartHeadlessGame(folder.Path());
  test_support::Player player{*game};
};

TEST_F(ModeTiles, TheDailyTilesStayShutOnAFreshInstall) {
  OpenModeSelect();
  for (const char* tile : {"InternalOnClickDailyChallenge", "OnClickDailyEndless"}) {
    Tap(tile);
    EXPECT_EQ(player.Screen(), "ModeSelect") << tile;
  }
}

TEST_F(ModeTiles, TheDailyTilesStartTheDaysRunsOnceEnoughLevelsAreFinished) {
  int needed =
      std::max(GameSettings::LevelsToUnlockDaily(), GameSettings::LevelsToUnlockDailyEndless());
  for (int level = 0; level < needed; ++level) {
    ScoreManager::SetLevelCompleted(Data::SetLevels().Item(level).id);
  }
  OpenModeSelect();
  struct Case {
    const char* tile;
    const char* mode;
  };
  for (const Case& tile : {Case{"InternalOnClickDailyChallenge", "DailySetLevel"},
                           Case{"OnClickDailyEndless", "DailyEndless"}}) {
    Tap(tile.tile);
    app::Inspection run = player.State();
    EXPECT_EQ(run.screen, "Game") << tile.tile;
    EXPECT_EQ(run.mode, tile.mode);
    player.Back(kScreenSeconds);  // pauses
    player.Back(kScreenSeconds);  // leaves for the mode screen
    EXPECT_EQ(player.Screen(), "ModeSelect");
  }
}

// A mode opens when the finished levels reach its threshold, not only past it; the
// marathon's record never reads below 0 and is shown ten times, floored and grouped.
TEST_F(ModeTiles, EachTileShowsItsLockFromTheThresholdOnAndItsRecordAsShown) {
  struct Case {
    int finished;
    float marathon;
    bool open;
    const char* progress;
    const char* distance;
  };
  const Case cases[] = {
      {0, -0.5f, false, "0/10", "0"},
      {9, 12.34f, false, "9/10", "123"},
      {10, 1234.5f, true, "10/10", "12,345"},
  };
  player.Wait(kScreenSeconds);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finished);
    for (int level = 0; level < c.finished; ++level) {
      ScoreManager::SetLevelCompleted(Data::SetLevels().Item(level).id);
    }
    GameSettings::SetPrefs<float>("marathon_dist", c.marathon);
    Tap("OnClickPlay");
    auto* screen = UIScreenManager::GetMenu<ModeSelectScreen>(UIMenus::ModeSelect);
    ASSERT_NE(screen, nullptr);
    for (const auto* locked : {&screen->marathonLockedText, &screen->dailyLockedText,
                               &screen->dailyEndlessLockedText, &screen->minimalLockedText}) {
      EXPECT_EQ((*locked)->GetText(), c.progress);
    }
    for (const auto* open : {&screen->marathonUnocked, &screen->dailyUnocked,
                             &screen->dailyEndlessUnocked, &screen->minimalUnlocked}) {
      EXPECT_EQ((*open)->ActiveSelf(), c.open);
    }
    EXPECT_EQ(screen->minimalLocked->ActiveSelf(), !c.open);
    EXPECT_EQ(screen->marathonDistanceText->GetText(), c.distance);
    EXPECT_EQ(screen->levelsCompleteText->GetText(), std::to_string(c.finished) + "/120");
    player.Back(kScreenSeconds);
  }
}

// Today's challenge started and never finished shows its record box with "---"; the
// endless run not yet started today shows its "new" box instead.
TEST_F(ModeTiles, ADailyStartedButNeverFinishedShowsDashesAndAnUnplayedOneShowsNew) {
  ProceduralLevel::GetDailyChallengeDifficulty();  // today's records are settled first
  ProceduralLevel::GetDailyEndlessDifficulty();
  ScoreManager::SetDailyPlayed();
  OpenModeSelect();
  auto* screen = UIScreenManager::GetMenu<ModeSelectScreen>(UIMenus::ModeSelect);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->bestChallengeTimeContainer->ActiveSelf());
  EXPECT_FALSE(screen->newChallengeContainer->ActiveSelf());
  EXPECT_EQ(screen->dailyTimeText->GetText(), "---");
  EXPECT_TRUE(screen->newEndlessContainer->ActiveSelf());
  EXPECT_FALSE(screen->bestEndlessScoreContainer->ActiveSelf());
  EXPECT_FALSE(screen->dailyDifficultyText->GetText().empty());
}

// The tile let go fills the strip along its band while the screen fades out, and the
// strip is empty again when the screen next opens.
TEST_F(ModeTiles, ATileLetGoFillsItsStripAndFindsItEmptyNextTime) {
  OpenModeSelect();
  auto strip = [&]() -> engine::ui::Image* {
    for (auto* tile : game->GetEngine().GetWorld().FindAll<ModeSelectButton>(true)) {
      if (tile->Object().Name() == "InternalOnClickSwitching") return tile->fillImage.Get();
    }
    return nullptr;
  };
  ASSERT_NE(strip(), nullptr);
  EXPECT_EQ(strip()->FillAmount(), 0);
  EXPECT_TRUE(player.Tap("InternalOnClickSwitching", 0.3));
  EXPECT_EQ(strip()->FillAmount(), 1);
  player.Wait(kScreenSeconds);
  ASSERT_EQ(player.Screen(), "Game");
  player.Back(kScreenSeconds);  // pauses
  player.Back(kScreenSeconds);  // leaves for the mode screen
  ASSERT_EQ(player.Screen(), "ModeSelect");
  EXPECT_EQ(strip()->FillAmount(), 0);
}

}  // namespace
