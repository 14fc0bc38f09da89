// The ball between bounces: freezing keeps the velocity it had, the revive ring
// hands back where it was a moment ago, its face turns with its flight, and the
// triggers it enters collect, win and record.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/physics/circle_collider.h"
#include "gameplay/ball/level_fixture.h"
#include "gameplay/props/finishline.h"

namespace {

using play_test::LevelFixture;

// The velocity to give back is the one held when the ball first froze, so a second freeze must not
// store again.
TEST_F(LevelFixture, FreezingTwiceThenThawingOnceGivesBackTheFirstVelocity) {
  Launch({0, 0}, {3, 4}, 0);
  ball.Freeze(true);
  EXPECT_TRUE(Body().IsKinematic());
  EXPECT_FALSE(ball.BallCollider()->Enabled());
  EXPECT_EQ(Body().Velocity(), glm::vec2(0));
  // Stands for a stray write while frozen: if the second Freeze(true) saved it, the thaw would
  // give (-9, -9) in place of (3, 4).
  Body().SetVelocity({-9, -9});
  ball.Freeze(true);
  ball.Freeze(false);
  EXPECT_EQ(Body().Velocity(), glm::vec2(3, 4));
  EXPECT_FALSE(Body().IsKinematic());
  EXPECT_TRUE(ball.BallCollider()->Enabled());
}

TEST_F(LevelFixture, ReviveHandsBackWhereTheBallWasAboutThreeSamplesAgo) {
  Launch({0, 0}, {6, 0}, 0);
  Frames(60);
  glm::vec3 now = ball.GetTransform().Position();
  glm::vec3 back = ball.revivePosition();
  // Samples are 0.1 s apart: three before the latest is 1.8 to 2.4 units behind.
  EXPECT_GT(now.x - back.x, 1.5f);
  // At 6 units a second a sample gap is 0.6 units; the latest sample may be almost one gap old,
  // hence 3 x 0.6 up to 4 x 0.6, with a little slack.
  EXPECT_LT(now.x - back.x, 2.5f);
}

// A second of unpaused flight would leave about ten samples, so a revive point still at the origin
// shows that none was taken.
TEST_F(LevelFixture, FrozenOrPausedBallRecordsNoRevivePoints) {
  Launch({0, 0}, {6, 0}, 0);
  level.PauseGame(true);
  Frames(60);
  EXPECT_EQ(ball.revivePosition(), glm::vec3(0));
}

TEST_F(LevelFixture, FaceTurnsTowardTheFlightAtAMeasuredPace) {
  Launch({0, 0}, {0, -5}, 0);  // falling: the face turns to look down
  Frames(1);
  // Read after one frame, so that the difference below is a single frame's turn: 500 degrees a
  // second over 60 frames, about 8.3 degrees.
  float start = ball.RotationZ();
  Frames(1);
  EXPECT_NEAR(std::fabs(ball.RotationZ() - start), 500.0f / 60, 0.1f);  // no snap
  Frames(60);
  // The remainder drops whole turns, so -180 passes as well as 180.
  EXPECT_NEAR(std::remainder(ball.RotationZ() - 180, 360.0f), 0, 0.5f);
}

TEST_F(LevelFixture, ResetPutsTheBallBackAtRestFacingItsStart) {
  Launch({4, 4}, {6, 1}, 0);
  Frames(10);
  ball.Reset();
  EXPECT_EQ(ball.GetTransform().Position(), glm::vec3(0));
  EXPECT_EQ(Body().Velocity(), glm::vec2(0));
  EXPECT_FLOAT_EQ(ball.RotationZ(), 90 - 180);
  // Launch set the scale to 0, so Reset has to restore it.
  EXPECT_FLOAT_EQ(Body().GravityScale(), 1);
}

TEST_F(LevelFixture, PickupIsCollectedOnceAndGoes) {
  engine::GameObject& coin = world.Instantiate(app::CoinPickupTemplate());
  coin.GetTransform().SetPosition(glm::vec2(2, 0));
  Launch({0, 0}, {6, 0}, 0);
  Frames(30);
  EXPECT_EQ(level.pickups, 1);
  // NotingLevel only counts the pickup, so the coin is switched off without the level's help.
  EXPECT_FALSE(coin.ActiveSelf());
}

TEST_F(LevelFixture, FinishLineWinsTurnsTheBallUprightAndIgnoresWhatFollows) {
  engine::GameObject& finish = world.Instantiate(app::FinishLineTemplate());
  finish.GetTransform().SetPosition(glm::vec2(3, 0));
  // The near face is at x = 5.5, beyond the finish at 3, so the win comes first.
  Wall("Wall", {6, 0}, {1, 10});
  Launch({0, 0}, {8, 0}, 0);
  Frames(60);
  EXPECT_EQ(level.wins, 1);
  EXPECT_TRUE(finish.GetComponent<Finishline>()->IsTouched());
  EXPECT_TRUE(ball.RotateTowardsUp());
  EXPECT_TRUE(level.deaths.empty());  // the wall beyond came after the win
  EXPECT_NEAR(std::remainder(ball.RotationZ(), 360.0f), 0, 1e-3f);
}

// NotingLevel derives straight from LevelCommon, so the gate meets a level that is no track.
TEST_F(LevelFixture, CheckpointOutsideATrackLevelIsIgnored) {
  engine::GameObject& gate = world.Instantiate(app::CheckpointTemplate());
  gate.GetTransform().SetPosition(glm::vec2(2, 0));
  Launch({0, 0}, {6, 0}, 0);
  Frames(60);
  EXPECT_GT(BallAt().x, 5);  // passed through, nothing broke
}

TEST_F(LevelFixture, BlinksEveryFewSecondsOnTheGameClock) {
  auto& animator = *ball.Object().GetComponent<engine::Animator>();
  auto blinksIn = [&](int frames) {
    int blinks = 0;
    for (int i = 0; i < frames; ++i) {
      std::string before = animator.CurrentState();
      Frames(1);
      // Counts entries into the state, so a blink lasting several frames counts once.
      blinks += before != "Blink" && animator.CurrentState() == "Blink";
    }
    return blinks;
  };
  int running = blinksIn(60 * 30);
  EXPECT_GE(running, 3);  // 2 to 10 seconds apart
  EXPECT_LE(running, 15);
  level.PauseGame(true);
  // Twelve seconds outlast the longest gap of ten, so a clock still running would show a blink.
  EXPECT_EQ(blinksIn(60 * 12), 0);
}

TEST_F(LevelFixture, WinPoseHoldsUntilReset) {
  auto& animator = *ball.Object().GetComponent<engine::Animator>();
  ball.PlayWinAnim();
  Frames(2);
  EXPECT_EQ(animator.CurrentState(), "Win");
  ball.Reset();
  Frames(2);
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

}  // namespace
