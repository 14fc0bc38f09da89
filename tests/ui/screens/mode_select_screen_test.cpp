// The daily tiles of the mode screen, tapped as a player would: locked on a fresh
// install, and starting the day's run once enough hand-made levels are finished.
#include <gtest/gtest.h>

#include <string>

#include "app/inspection.h"
#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "engine/widgets/image.h"
#include "support/headless_game.h"
#include "support/touches.h"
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
