// The three arenas as a player finds them: each reached from its tile on the mode
// screen, played until the ball is lost, replayed and lost again, by touches; and a
// run's coins in the lifetime total once, whatever screens follow and after a
// relaunch.
#include <gtest/gtest.h>

#include <string>

#include "app/inspection.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/transform.h"
#include "gameplay/arenas/switching_level.h"
#include "gameplay/ball/ball.h"
#include "gameplay/props/pickup.h"
#include "support/headless_game.h"
#include "support/touches.h"

namespace {

constexpr double kLongestFall = 40;  // seconds a ball left alone may take to be lost

// A player of the arenas: the shared finger, and the steps of a run that ends in a loss.
class Player : public test_support::Player {
 public:
  using test_support::Player::Player;

  // A short line in the top left corner, away from the ball: it starts the run.
  void DrawAwayFromTheBall() { Drag({60, 40}, {160, 40}); }
  // Steps until the game-end screen shows the lost run.
  bool UntilLost() {
    for (int i = 0; i < static_cast<int>(kLongestFall * 60); ++i) {
      Frames(1);
      app::Inspection now = State();
      if (now.dead && now.screen == "GameEnd") return true;
    }
    return false;
  }
};

bool OpenModeSelect(Player& player) {
  player.Wait(1.5);
  if (!player.Tap("OnClickPlay")) return false;
  player.Wait(1.5);
  return player.State().screen == "ModeSelect";
}

struct Tile {
  const char* button;
  const char* mode;
};

TEST(ArenaJourneys, EachArenaFromItsTileIsPlayedLostAndReplayed) {
  const Tile tiles[] = {{"OnClickSurvival", "Survival"},
                        {"InternalOnClickSwitching", "Switching"},
                        {"OnClickColorMatch", "ColorMatch"}};
  for (const Tile& tile : tiles) {
    SCOPED_TRACE(tile.mode);
    test_support::TempFolder folder(std::string("arena-journey-") + tile.mode);
    auto game = test_support::StartHeadlessGame(folder.Path());
    Player player(*game);
    ASSERT_TRUE(OpenModeSelect(player));
    ASSERT_TRUE(player.Tap(tile.button));
    player.Wait(2.5);
    app::Inspection run = player.State();
    ASSERT_EQ(run.screen, "Game");
    EXPECT_EQ(run.mode, tile.mode);
    EXPECT_FALSE(run.dead);
    for (int round = 0; round < 2; ++round) {
      player.DrawAwayFromTheBall();
      player.Wait(0.5);
      EXPECT_FALSE(player.State().dead);
      ASSERT_TRUE(player.UntilLost()) << "round " << round;
      player.Wait(1.5);  // the game-end screen opens
      ASSERT_TRUE(player.Tap("OnClickReplay"));
      player.Wait(2.5);
      run = player.State();
      EXPECT_EQ(run.screen, "Game");
      EXPECT_EQ(run.mode, tile.mode);
      EXPECT_FALSE(run.dead);
    }
  }
}

// Holds the ball still in the middle of the ring, as a steady player would keep it
// alive, until a coin turns up, then takes it.
void KeepAliveUntilACoinIsTaken(Player& player) {
  auto* ring = dynamic_cast<SwitchingLevel*>(LevelCommon::CurrentLevel());
  ASSERT_NE(ring, nullptr);
  for (int frame = 0; frame < 30 * 60 && !ring->currentPickup(); ++frame) {
    engine::Rigidbody2D* body = ring->ball()->BallRigidBody();
    body->SetPosition({0, 0});
    body->SetVelocity({0, 0});
    player.Wait(1.0 / 60);
  }
  Pickup* coin = ring->currentPickup();
  ASSERT_NE(coin, nullptr);
  ring->ball()->BallRigidBody()->SetPosition(coin->GetTransform().Position());
  player.Wait(0.1);
  EXPECT_EQ(ScoreManager::CurrentCoins(), 1);
}

TEST(ArenaJourneys, ACoinOfTheSwitchingArenaIsBankedOnceThroughTheEndAndARelaunch) {
  test_support::TempFolder folder("arena-journey-coins");
  int before = 0;
  {
    auto game = test_support::StartHeadlessGame(folder.Path());
    Player player(*game);
    ASSERT_TRUE(OpenModeSelect(player));
    before = GameSettings::CoinsCollected();
    ASSERT_TRUE(player.Tap("InternalOnClickSwitching"));
    player.Wait(2.5);
    player.DrawAwayFromTheBall();
    KeepAliveUntilACoinIsTaken(player);
    ASSERT_TRUE(player.UntilLost());
    EXPECT_EQ(GameSettings::CoinsCollected(), before + 1);
    player.Back(1.5);
    EXPECT_NE(player.State().screen, "Game");
    EXPECT_EQ(GameSettings::CoinsCollected(), before + 1);
  }
  auto game = test_support::StartHeadlessGame(folder.Path());
  Player player(*game);
  player.Wait(1.5);
  EXPECT_EQ(GameSettings::CoinsCollected(), before + 1);
}

}  // namespace
