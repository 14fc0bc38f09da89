// A hand-made level's three pickups: counted when taken, banked at a checkpoint or
// the finish, offered again when taken after the last checkpoint of a failed run.
#include <gtest/gtest.h>

#include "../level/level_fixture.h"
#include "app/templates/level_templates.h"
#include "core/game_settings.h"
#include "gameplay/props/check_point.h"
#include "gameplay/props/pickup.h"
#include "gameplay/track/level_piece.h"
#include "gameplay/track/set_level.h"

namespace level_test {
namespace {

SetLevel* LoadTenFlats() {
  LevelFile file;
  file.name = "TenFlats";
  file.pieces.assign(10, LevelFile::Piece{"Flat"});
  file.pickups = {{0, {5, 0}}, {1, {5, 0}}, {7, {5, 0}}};
  static engine::Template made;
  made = app::SetLevelTemplateFrom(file, Assets::Instance());
  auto* level = dynamic_cast<SetLevel*>(LevelCommon::LoadLevel(made, "TenFlats"));
  if (level) level->InitSetLevel();
  return level;
}

void Take(SetLevel& level, int point) {
  Pickup* coin = level.setLevelPickupPoints[static_cast<std::size_t>(point)].instance.Get();
  ASSERT_NE(coin, nullptr) << "point " << point << " shows no coin";
  level.PickupCollected(*coin);
}

TEST(SetLevelPickups, ThoseTakenBeforeACheckpointStayBankedWhenTheRunFails) {
  LevelGame game("pickups-checkpoint");
  SetLevel* level = LoadTenFlats();
  ASSERT_NE(level, nullptr);
  game.StartRun();
  Take(*level, 0);
  Take(*level, 1);
  EXPECT_EQ(ScoreManager::CurrentCoins(), 2);
  game.StepAlongTrack(6);  // over the checkpoint on piece 5
  ASSERT_EQ(level->checkpointPieceIndex(), 5);
  game.StepAlongTrack(2);
  Take(*level, 2);  // after the checkpoint
  game.DropOffTrack();
  EXPECT_EQ(GameSettings::CoinsCollected(), 2);
  EXPECT_TRUE(ScoreManager::IsCollectedForSetLevel("TenFlats", 0));
  EXPECT_TRUE(ScoreManager::IsCollectedForSetLevel("TenFlats", 1));
  EXPECT_FALSE(ScoreManager::IsCollectedForSetLevel("TenFlats", 2));
  level->RestartLevel(false, false);  // the replay from the checkpoint offers pickup 2 again
  game.Seconds(1);
  game.StepAlongTrack(2);
  ASSERT_NE(level->setLevelPickupPoints[2].instance.Get(), nullptr);
  EXPECT_EQ(level->setLevelPickupPoints[2].instance->Object().Name(), "coinPickup");
}

}  // namespace
}  // namespace level_test
