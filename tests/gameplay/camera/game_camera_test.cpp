// The follow camera: it starts on the ball, leads it by at most five units, eases
// without a jerk when the ball turns round, as far at any frame rate, stands still
// with the game, shakes on the real clock, and holds at the lines of a clamp zone.
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/ball/level_fixture.h"
#include "gameplay/camera/camera_clamp_zone.h"
#include "gameplay/track/level_piece.h"

namespace {

using play_test::LevelFixture;

struct CameraFixture : LevelFixture {
  GameCamera& cam = *GameCamera::Instance();

  // Late in each frame, as the level does; clamp zones only hold on a piece.
  void Follow(int frames, LevelPiece* piece = nullptr) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      cam.UpdateCamera(piece);
    }
  }
  glm::vec2 CameraAt() { return glm::vec2(cam.GetTransform().Position()); }
  CameraClampZone& Zone(glm::vec2 center, glm::vec2 size, bool positiveX) {
    engine::Template blueprint{"zone", [=](engine::GameObject& root) {
                                 root.SetLayer(Layer("CameraZone"));
                                 root.GetTransform().SetPosition(center);
                                 auto& box = root.AddComponent<engine::BoxCollider>();
                                 box.SetSize(size);
                                 box.SetIsTrigger(true);
                                 root.AddComponent<CameraClampZone>().clampPositiveX = positiveX;
                               }};
    return *world.Instantiate(blueprint).GetComponent<CameraClampZone>();
  }
};

TEST_F(CameraFixture, FirstUpdateAfterAResetLandsOnTheBall) {
  Launch({3, 2}, {8, 0}, 0);
  Frames(1);
  cam.Reset(ball);
  cam.UpdateCamera(nullptr);
  EXPECT_NEAR(glm::distance(CameraAt(), glm::vec2(ball.GetTransform().Position())), 0, 1e-4f);
  EXPECT_EQ(cam.SmoothVel(), glm::vec3(0));
}

TEST_F(CameraFixture, LeadsAFastBallByAtMostFiveUnits) {
  Launch({0, 0}, {40, -30}, 0);
  cam.Reset(ball);
  Follow(400);
  glm::vec3 lead = cam.GetPredictedBallPosition() - glm::vec3(BallAt(), 0);
  EXPECT_NEAR(lead.x, 5, 0.05f);
  EXPECT_NEAR(lead.y, -5, 0.05f);
}

// The ball turns round at once off a line; the view must not.
TEST_F(CameraFixture, EasesRoundWhenTheBallTurnsWithoutAJerk) {
  Launch({0, 0}, {12, 0}, 0);
  cam.Reset(ball);
  Follow(120);
  Body().SetVelocity({-12, 0});
  glm::vec2 last = CameraAt();
  float lastStep = 0, worstChange = 0;
  for (int i = 0; i < 120; ++i) {
    Follow(1);
    float step = glm::distance(CameraAt(), last);
    if (i > 0) worstChange = std::max(worstChange, std::fabs(step - lastStep));
    last = CameraAt();
    lastStep = step;
  }
  // The ball's own step went from +0.2 to -0.2 a frame at once; the camera's step
  // changes by under a tenth of that from one frame to the next.
  EXPECT_LT(worstChange, 0.1f * 0.4f);
}

// A line lands in the world where the view puts the finger's pixels, so a window
// whose frames come slowly, or a fast screen, must see the view where 60 a second has it.
TEST_F(CameraFixture, FollowsAsFarAtThirtyAndOneFortyFourFramesAsAtSixty) {
  std::vector<glm::vec2> views, leads;
  for (int fps : {60, 30, 144}) {
    Launch({0, 0}, {9, 4}, 0);
    cam.Reset(ball);
    cam.UpdateCamera(nullptr);
    int until = stepCounter.steps + 60;
    while (stepCounter.steps < until) {
      Frames(1, 1.0 / fps);
      cam.UpdateCamera(nullptr);
    }
    views.push_back(CameraAt());
    leads.push_back(glm::vec2(cam.SmoothVel()));
  }
  // A second in, the lead is still growing and the view still easing after it.
  ASSERT_GT(leads[0].x, 2.0f);
  ASSERT_LT(leads[0].x, 4.5f);
  // Eased a share a frame, the view was three units behind at 30 and as far ahead at
  // 144; what remains is the ball being read once a frame, a step or two at a time.
  for (std::size_t i : {1u, 2u}) {
    EXPECT_NEAR(glm::distance(views[i], views[0]), 0, 0.4f) << i;
    EXPECT_NEAR(glm::distance(leads[i], leads[0]), 0, 0.1f) << i;
  }
}

TEST_F(CameraFixture, PausedGameHoldsTheViewButNotTheShake) {
  Launch({0, 0}, {10, 0}, 0);
  cam.Reset(ball);
  Follow(30);
  level.PauseGame(true);
  glm::vec3 lead = cam.SmoothVel(), eased = cam.CameraPos();
  cam.SetScreenshake(0.5f, 0.75f);
  Follow(10);
  EXPECT_EQ(cam.SmoothVel(), lead);
  EXPECT_EQ(cam.CameraPos(), eased);
  EXPECT_NE(cam.FinalPos(), eased);  // the shake still jitters
  EXPECT_NEAR(cam.ScreenShakeIntensity(), 0.5f - 10 * (0.5f / 0.75f) / 60, 1e-3f);
}

TEST_F(CameraFixture, KeepsWithinTheTrackEnds) {
  Launch({0, 0}, {-10, 0}, 0);
  cam.Reset(ball);
  cam.minPosClamp = 7.5f;
  Follow(200);
  EXPECT_GE(cam.TargetPos().x, 7.5f);
  EXPECT_NEAR(CameraAt().x, 7.5f, 0.1f);
}

TEST_F(CameraFixture, ClampZoneHoldsTheTargetOnceItCrossesTheLine) {
  // The positive x line of a zone: its centre x plus 0.75 h H / W.
  CameraClampZone& zone = Zone({10, 0}, {200, 20}, true);  // the ball never leaves it
  float line = 10 + 0.75f * 10 * 720.0f / 1280.0f;
  // Inside a zone the piece's own camera track is not asked.
  LevelPiece& piece = world.CreateObject("piece").AddComponent<LevelPiece>();
  Launch({-12, 0}, {10, 0}, 0);
  cam.Reset(ball);
  Follow(1);
  GameCamera::SetCameraClampZone(zone);
  bool crossed = false;
  for (int i = 0; i < 400; ++i) {
    Follow(1, &piece);
    if (!crossed && cam.TargetPos().x >= line) {
      crossed = true;
      EXPECT_TRUE(cam.ClampedHor());
      Follow(1, &piece);
      EXPECT_FLOAT_EQ(cam.TargetPos().x, line);
    }
  }
  ASSERT_TRUE(crossed);
  EXPECT_FLOAT_EQ(cam.TargetPos().x, line);
  EXPECT_LT(CameraAt().x, line + 1e-3f);
  GameCamera::UnsetCameraClampZone(zone);
  EXPECT_FALSE(cam.ClampedHor());
  Follow(1);
  EXPECT_GT(cam.TargetPos().x, line);  // free at once
}

TEST_F(CameraFixture, BallInsideAZoneMakesItTheCameraZone) {
  CameraClampZone& zone = Zone({0, 0}, {6, 6}, true);
  Launch({0, 0}, {0, 0}, 0);
  Frames(2);
  EXPECT_EQ(cam.ClampZone(), &zone);
  Body().SetPosition({20, 0});
  Frames(2);
  EXPECT_EQ(cam.ClampZone(), nullptr);
}

}  // namespace
