// The main road as a player walks it, by touches alone on an empty data folder.
#include <gtest/gtest.h>

#include <string>

#include "app/inspection.h"
#include "support/headless_game.h"

namespace {

class Player {
 public:
  explicit Player(app::Game& game)
      : game_(game),
        platform_(static_cast<engine::HeadlessPlatform&>(game.GetEngine().GetPlatform())) {}

  void Wait(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) game_.Step();
  }
  // Taps the visible button of that name; false when there is none.
  bool Tap(const std::string& name) {
    for (const auto& button : app::Inspect(game_).buttons) {
      if (button.name != name) continue;
      Touch(engine::InputEvent::Type::PointerDown, button.pixels);
      Wait(0.1);
      Touch(engine::InputEvent::Type::PointerUp, button.pixels);
      Wait(0.05);
      return true;
    }
    return false;
  }
  void Drag(glm::vec2 from, glm::vec2 to) {
    Touch(engine::InputEvent::Type::PointerDown, from);
    for (int i = 1; i <= 8; ++i) {
      game_.Step();
      Touch(engine::InputEvent::Type::PointerMove, from + (to - from) * (i / 8.0f));
    }
    Touch(engine::InputEvent::Type::PointerUp, to);
    game_.Step();
  }
  app::Inspection State() { return app::Inspect(game_); }

 private:
  void Touch(engine::InputEvent::Type type, glm::vec2 at) {
    engine::InputEvent event;
    event.type = type;
    event.pointer = 1;
    event.position = at;
    platform_.Push(event);
  }
  app::Game& game_;
  engine::HeadlessPlatform& platform_;
};

TEST(MainRoad, HomeToTheFirstLevelADeathAndAReplayByTouchesAlone) {
  test_support::TempFolder folder("main-road");
  auto game = test_support::StartHeadlessGame(folder.Path());
  Player player(*game);
  player.Wait(1.5);
  ASSERT_EQ(player.State().screen, "Home");

  ASSERT_TRUE(player.Tap("OnClickPlay"));
  player.Wait(1.5);
  ASSERT_EQ(player.State().screen, "ModeSelect");
  ASSERT_TRUE(player.Tap("OnClickSetLevels"));
  player.Wait(1.5);
  ASSERT_EQ(player.State().screen, "LevelSelect");
  ASSERT_TRUE(player.Tap("Level1"));
  player.Wait(2.5);
  app::Inspection run = player.State();
  ASSERT_EQ(run.screen, "Game");
  EXPECT_EQ(run.mode, "SetLevel");
  EXPECT_FALSE(run.dead);

  // A line far from the ball starts the run; the ball falls past it onto the floor.
  player.Drag({900, 200}, {1000, 200});
  player.Wait(6);
  run = player.State();
  EXPECT_TRUE(run.dead);
  EXPECT_EQ(run.screen, "GameEnd");

  ASSERT_TRUE(player.Tap("OnClickReplay"));
  player.Wait(2.5);
  run = player.State();
  EXPECT_EQ(run.screen, "Game");
  EXPECT_FALSE(run.dead);
}

}  // namespace
