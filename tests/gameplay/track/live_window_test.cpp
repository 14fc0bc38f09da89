// The live window: which pieces stand where, how they join, where the checkpoint goes.
#include <gtest/gtest.h>
#include <set>

#include "../level/level_fixture.h"
#include "app/templates/level_templates.h"
#include "gameplay/camera/game_camera.h"
#include "gameplay/props/check_point.h"
#include "gameplay/props/finishline.h"
#include "gameplay/track/level_piece.h"
#include "gameplay/track/set_level.h"

namespace level_test {
namespace {

std::vector<int> WindowIndexes(LevelBase& track) {
  std::vector<int> out;
  for (int slot = 0; slot < LevelBase::kLiveSlots; ++slot) {
    LevelPiece* piece = track.LivePiece(slot);
    out.push_back(piece ? piece->LivePieceIndex() : -99);
  }
  return out;
}

void ExpectJoined(LevelBase& track) {
  for (int slot = 0; slot + 1 < LevelBase::kLiveSlots; ++slot) {
    LevelPiece* a = track.LivePiece(slot);
    LevelPiece* b = track.LivePiece(slot + 1);
    if (!a || !b) continue;
    EXPECT_NEAR(a->EndPoint().x, b->StartPoint().x, 1e-3)
        << "slots " << slot << " and " << slot + 1;
    EXPECT_NEAR(a->EndPoint().y, b->StartPoint().y, 1e-3)
        << "slots " << slot << " and " << slot + 1;
  }
}

// A hand-made level of `count` flat pieces, loaded as a set level.
LevelBase* LoadFlatLevel(int count) {
  LevelFile file;
  file.name = "Flats";
  file.pieces.assign(static_cast<std::size_t>(count), LevelFile::Piece{"Flat"});
  file.pickups.assign(3, LevelFile::PickupPoint{});
  static engine::Template made;
  made = app::SetLevelTemplateFrom(file, Assets::Instance());
  auto* level = dynamic_cast<SetLevel*>(LevelCommon::LoadLevel(made, "Flats"));
  if (level) level->InitSetLevel();
  return level;
}

TEST(LiveWindow, BuildsTheStartPieceAtTheOriginAndJoinsEveryFlippedNeighbour) {
  LevelGame game("window-start");
  ASSERT_NE(LevelCommon::LoadSetLevel(12), nullptr);  // a level with flipped pieces
  game.StartRun();
  LevelBase& track = game.Track();
  EXPECT_EQ(WindowIndexes(track), (std::vector<int>{-1, 0, 1, 2, 3}));
  glm::vec3 start = track.LivePiece(0)->StartPoint();
  EXPECT_NEAR(glm::length(glm::vec2(start)), 0, 1e-4);
  EXPECT_NEAR(game.BallPosition().x, 0, 0.1);
  ExpectJoined(track);
  game.StepAlongTrack(1);
  EXPECT_EQ(WindowIndexes(track), (std::vector<int>{-1, 0, 1, 2, 3}));  // the centre stays at 1
  game.StepAlongTrack(2);
  EXPECT_EQ(WindowIndexes(track), (std::vector<int>{0, 1, 2, 3, 4}));
  ExpectJoined(track);
  game.StepAlongTrack(-3);
  EXPECT_EQ(WindowIndexes(track), (std::vector<int>{-1, 0, 1, 2, 3}));
  ExpectJoined(track);
}

TEST(LiveWindow, HoldsTheEndPieceWithItsFinishLineNearTheEnd) {
  LevelGame game("window-end");
  LevelBase* level = LoadFlatLevel(6);
  ASSERT_NE(level, nullptr);
  game.StartRun();
  game.StepAlongTrack(7);  // onto the end piece
  EXPECT_EQ(WindowIndexes(game.Track()), (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_EQ(game.Track().currentBallLiveIndex(), 4);
  LevelPiece* end = game.Track().LivePiece(4);
  auto* finish = end->Object().GetComponentInChildren<Finishline>();
  ASSERT_NE(finish, nullptr);
  EXPECT_NEAR(finish->GetTransform().Position().x, end->EndPoint().x, 1e-3);
}

TEST(LiveWindow, PlacesCheckpointsOnEveryFifthPieceAndRestartsFromTheLastOneTouched) {
  LevelGame game("window-checkpoints");
  LevelBase* level = LoadFlatLevel(20);
  ASSERT_NE(level, nullptr);
  game.StartRun();
  std::vector<int> placed;
  for (int step = 0; step < 20; ++step) {
    game.StepAlongTrack(1);
    CheckPoint* gate = game.Track().checkpointObject();
    if (!gate || !game.Track().checkPointPositioned()) continue;
    placed.push_back(gate->checkpointIndex());  // the ball touches it when it steps onto its piece
  }
  EXPECT_EQ(std::set<int>(placed.begin(), placed.end()), (std::set<int>{5, 10, 15}));
  game.Level().RestartLevel(false, false);  // a replay from the checkpoint
  game.Frames(1);
  EXPECT_EQ(game.Level().checkpointPieceIndex(), 15);
  EXPECT_EQ(WindowIndexes(game.Track()), (std::vector<int>{13, 14, 15, 16, 17}));
  EXPECT_NEAR(game.BallPosition().x, game.Track().LivePiece(2)->StartPoint().x + 0.01f, 1e-3);
  // The window and the camera find the ball there, not at the origin.
  EXPECT_EQ(game.Track().currentBallIndexRaw(), 15);
  EXPECT_EQ(game.Track().currentBallLiveIndex(), 2);
  game.Frames(30);
  ASSERT_NE(GameCamera::Instance(), nullptr);
  EXPECT_NEAR(GameCamera::Instance()->GetTransform().Position().x, game.BallPosition().x, 10);
  // The old gate is out of play until the window places the next one.
  EXPECT_FALSE(game.Track().checkpointObject()->Object().ActiveSelf());
  EXPECT_FALSE(game.Track().checkPointPositioned());
}

TEST(LiveWindow, KillsABallThatLeavesTheTrackAndMeasuresDistanceInPieces) {
  LevelGame game("window-distance");
  LevelBase* level = LoadFlatLevel(9);
  ASSERT_NE(level, nullptr);
  game.StartRun();
  game.StepAlongTrack(5);
  EXPECT_NEAR(ScoreManager::CurrentDistance(), 4.025f, 0.01f);  // piece 4, 0.5 units in
  EXPECT_NEAR(game.Track().GetCurrentDistancePercent(), 4.025f / 10 * 100, 0.2f);
  EXPECT_FLOAT_EQ(game.Track().GetTotalDistance(), 10);
  game.PlaceBall({game.BallPosition().x, game.BallPosition().y - 400});
  game.Frames(5);
  EXPECT_FALSE(game.Level().didBallDie());  // inside the bounds the last piece stays current
  game.DropOffTrack();
  EXPECT_TRUE(game.Level().didBallDie());
}

}  // namespace
}  // namespace level_test
