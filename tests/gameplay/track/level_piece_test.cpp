/*
 * Builds single pieces from the loaded templates and checks where the ball counts as inside, which
 * coins get placed and where the camera goes. Each test makes its LevelGame before calling Build,
 * which works on the current engine's world and the shared Assets. No run is started, so the
 * pieces are tested on their own.
 */
#include <gtest/gtest.h>

#include "../level/level_fixture.h"
#include "core/game_settings.h"
#include "gameplay/props/pickup.h"
#include "gameplay/track/level_piece.h"

namespace level_test {
namespace {

// The world owns the new piece. An unknown name throws, so a renamed template fails with its name.
LevelPiece& Build(const std::string& name) {
  for (const PieceTemplateRef& piece : Assets::Instance().levelPieces) {
    if (piece->Name() == name) {
      return *engine::Engine::Current()
                  .GetWorld()
                  .Instantiate(piece->build)
                  .GetComponent<LevelPiece>();
    }
  }
  throw std::runtime_error("no piece " + name);
}

TEST(LevelPieces, TheBallRectangleKeepsItsLeftAndBottomEdgesAndMirrorsWithThePiece) {
  LevelGame game("piece-bounds");
  LevelPiece& piece = Build("Flat");  // bounds 0..20 by -8..8
  struct Case {
    glm::vec3 at;
    bool within;
  };
  for (Case c : {Case{{0, 0, 0}, true}, Case{{20, 0, 0}, false}, Case{{19.99f, 7.99f, 0}, true},
                 Case{{5, 8, 0}, false}, Case{{5, -8, 0}, true}}) {
    EXPECT_EQ(piece.IsBallWithin(c.at), c.within) << c.at.x << ", " << c.at.y;
  }
  // Mirroring about the piece's origin turns 0..20 into -20..0, and the start and end points trade
  // places.
  piece.SetFlippedState(true, false);
  EXPECT_TRUE(piece.IsBallWithin({-5, 0, 0}));
  EXPECT_FALSE(piece.IsBallWithin({5, 0, 0}));
  EXPECT_FLOAT_EQ(piece.StartPoint().x, -20);  // travelled left to right still
  EXPECT_FLOAT_EQ(piece.EndPoint().x, 0);
}

TEST(LevelPieces, PlacesNoMoreCoinsThanAllowedAndSkipsThoseTaken) {
  LevelGame game("piece-coins");
  GameSettings::SetMaxCoinsPerPiece(2);
  auto coinsOn = [](LevelPiece& piece) {
    std::vector<int> out;
    for (Pickup* coin : piece.Object().GetComponentsInChildren<Pickup>())
      out.push_back(coin->PickupIndex());
    return out;
  };
  LevelPiece& fresh = Build("Flat");  // three pickup places
  fresh.SetPickupsActive(0b111, 0);
  EXPECT_EQ(coinsOn(fresh), (std::vector<int>{0, 1}));
  LevelPiece& taken = Build("Flat");
  // The taken place 0 uses up one of the two allowed, so place 2 does not move up to replace it.
  taken.SetPickupsActive(0b111, 0b001);
  EXPECT_EQ(coinsOn(taken), (std::vector<int>{1}));  // place 0 still counted
}

TEST(LevelPieces, TheCameraFollowsThePathAndHoldsAtItsEnds) {
  LevelGame game("piece-camera");
  LevelPiece& piece = Build("StepDown");  // (0,0) (8,0) (12,-4) (20,-4)
  glm::vec3 cam{0, 0, -10};
  piece.GetCameraPos(cam, 10);
  // Halfway from (8,0) to (12,-4), so half the drop of 4; z is left as it was.
  EXPECT_FLOAT_EQ(cam.y, -2);
  EXPECT_FLOAT_EQ(cam.z, -10);
  piece.GetCameraPos(cam, -5);
  EXPECT_FLOAT_EQ(cam.y, 0);  // before the first point: its height
  piece.GetCameraPos(cam, 25);
  EXPECT_EQ(glm::vec2(cam), glm::vec2(20, -4));  // beyond the last: the end point
}

}  // namespace
}  // namespace level_test
