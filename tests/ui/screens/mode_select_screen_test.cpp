// The daily tiles of the mode screen, tapped as a player would: locked on a fresh
// install, and starting the day's run once enough hand-made levels are finished.
#include <gtest/gtest.h>

#include <string>

#include "app/inspection.h"
#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "support/headless_game.h"

namespace {

class ModeTiles : public ::testing::Test {
 protected:
  void Wait(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) game->Step();
  }
  void Tap(const std::string& name) {
    for (const auto& button : app::Inspect(*game).buttons) {
      if (button.name != name) continue;
      Touch(engine::InputEvent::Type::PointerDown, button.pixels);
      Wait(0.1);
      Touch(engine::InputEvent::Type::PointerUp, button.pixels);
      Wait(1.5);
      return;
    }
    ADD_FAILURE() << "no button " << name;
  }
  void Back() {
    engine::InputEvent event;
    event.type = engine::InputEvent::Type::Back;
    Platform().Push(event);
    Wait(1.5);
  }
  void OpenModeSelect() {
    Wait(1.5);
    Tap("OnClickPlay");
    ASSERT_EQ(app::Inspect(*game).screen, "ModeSelect");
  }
  engine::HeadlessPlatform& Platform() {
    return static_cast<engine::HeadlessPlatform&>(game->GetEngine().GetPlatform());
  }
  void Touch(engine::InputEvent::Type type, glm::vec2 at) {
    engine::InputEvent event;
    event.type = type;
    event.pointer = 1;
    event.position = at;
    Platform().Push(event);
  }

  test_support::TempFolder folder{"mode-tiles"};
  std::unique_ptr<app::Game> game = test_support::StartHeadlessGame(folder.Path());
};

TEST_F(ModeTiles, TheDailyTilesStayShutOnAFreshInstall) {
  OpenModeSelect();
  for (const char* tile : {"InternalOnClickDailyChallenge", "OnClickDailyEndless"}) {
    Tap(tile);
    EXPECT_EQ(app::Inspect(*game).screen, "ModeSelect") << tile;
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
    app::Inspection run = app::Inspect(*game);
    EXPECT_EQ(run.screen, "Game") << tile.tile;
    EXPECT_EQ(run.mode, tile.mode);
    Back();  // pauses
    Back();  // leaves for the mode screen
    EXPECT_EQ(app::Inspect(*game).screen, "ModeSelect");
  }
}

}  // namespace
