// The ball against the drawn line: at full speed it never slips through the
// thinnest line, it leaves at the line's speed in the direction the eye expects,
// a line bounces it once (and counts once toward the bounce achievements), and
// its flight is the same at any frame rate.
#include <gtest/gtest.h>

#include <cmath>

#include "core/data.h"
#include "core/game_settings.h"
#include "gameplay/ball/level_fixture.h"
#include "services/games/sheet_achievements.h"

namespace {

using play_test::LevelFixture;

constexpr float kFastest = 60;  // units a second
constexpr float kRadiansPerDegree = 3.14159265f / 180;

glm::vec2 Turned(glm::vec2 v, float degrees) {
  float r = degrees * kRadiansPerDegree, c = std::cos(r), s = std::sin(r);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

float SignedDegrees(glm::vec2 from, glm::vec2 to) {
  return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)) / kRadiansPerDegree;
}

TEST(LineBounce, IsTheLinesSpeedAlongTheNormalLeaningWithTheReflection) {
  struct Case {
    glm::vec2 reflected, normal;
    float bounciness;
  };
  const Case cases[] = {
      {{0, 10}, {0, 1}, 4},                           // straight back up
      {{0, 0}, {0, 1}, 9.5f},                         // a ball at rest leaves along the normal
      {Turned({0, 30}, 40), Turned({0, 1}, 20), 15},  // leans toward where it was going
      {{-20, 0.5f}, {0, 1}, 15},                      // a graze is lifted off the line
  };
  for (const Case& c : cases) {
    glm::vec2 out = Ball::LineBounceVelocity(c.reflected, c.normal, c.bounciness);
    EXPECT_NEAR(glm::length(out), c.bounciness, 1e-4f);
    EXPECT_GT(glm::dot(out, c.normal), 0);
    if (glm::length(c.reflected) == 0) {
      EXPECT_NEAR(glm::dot(glm::normalize(out), c.normal), 1, 1e-5f);
    }
  }
}

struct FastBallCase {
  float lineDegrees;  // the line's tilt
  float approach;     // degrees between the ball's path and the line's normal
};

class FastBall : public LevelFixture, public ::testing::WithParamInterface<FastBallCase> {};

// The longest line is the thinnest: 0.15 units across, against a ball at 60 units a
// second, a unit a physics step.
TEST_P(FastBall, NeverPassesThroughTheThinnestLine) {
  const FastBallCase& c = GetParam();
  glm::vec2 direction = Turned({1, 0}, c.lineDegrees);
  glm::vec2 from = -direction * (PlayerLineDrawer::kMaxLength / 2);
  Drag(from, -from);
  ASSERT_NEAR(drawer.currentLine()->length(), PlayerLineDrawer::kMaxLength, 1e-3f);
  ASSERT_NEAR(drawer.Thickness(), PlayerLineDrawer::kThinnest, 1e-4f);
  glm::vec2 normal = Turned({0, 1}, c.lineDegrees);
  glm::vec2 towardLine = -Turned(normal, c.approach);
  Launch(-towardLine * 6.3f, towardLine * kFastest, 0);
  float closest = 1e9f;
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    closest = std::min(closest, glm::dot(BallAt(), normal));
  }
  EXPECT_GT(closest, 0.5f);  // the ball's radius: it never reached the line's far side
  EXPECT_EQ(level.lineBounces, 1);
  EXPECT_NEAR(glm::length(Body().Velocity()), PlayerLineDrawer::kFastest, 0.01f);
  EXPECT_GT(glm::dot(Body().Velocity(), normal), 0);
}

INSTANTIATE_TEST_SUITE_P(Angles, FastBall,
                         ::testing::Values(FastBallCase{0, 0}, FastBallCase{0, 50},
                                           FastBallCase{25, 10}, FastBallCase{-40, 30},
                                           FastBallCase{80, 0}, FastBallCase{135, 60}));

// A ball dropped on a tilted line goes off to the side the slope faces, between the
// line's normal and the mirror reflection, never kicked the other way.
TEST_F(LevelFixture, BounceGoesWhereTheEyeExpects) {
  for (float tilt : {0.0f, 3.0f, 15.0f, -30.0f}) {
    SCOPED_TRACE(tilt);
    glm::vec2 along = Turned({1, 0}, tilt);
    Drag(along * -3.0f, along * 3.0f);
    Launch({0, 6}, {0, -8}, 1);
    glm::vec2 normal = Turned({0, 1}, tilt);
    int before = level.lineBounces;
    for (int i = 0; i < 60 && level.lineBounces == before; ++i) Frames(1);
    ASSERT_EQ(level.lineBounces, before + 1);
    glm::vec2 out = Body().Velocity();
    EXPECT_NEAR(glm::length(out), PlayerLineDrawer::BouncinessFor(6), 0.05f);
    float fromNormal = SignedDegrees(normal, out);
    float mirror = SignedDegrees(normal, glm::reflect(glm::vec2(0, -1), normal));
    if (tilt == 0) {
      EXPECT_NEAR(fromNormal, 0, 0.5f);
    } else {
      EXPECT_GT(fromNormal * mirror, 0) << fromNormal << " vs " << mirror;
      EXPECT_LE(std::fabs(fromNormal), std::fabs(mirror) + 0.5f);
    }
    Frames(30);
  }
}

// A short line gives back only 4 units a second; a ball arriving at 40 must still
// leave away from it, not be pushed on through.
TEST_F(LevelFixture, FastBallLeavesAShortLineOnTheSideItCameFrom) {
  Drag({-0.5f, 0}, {0.5f, 0}, 1);
  Launch({0, 4}, {0, -40}, 0);
  float lowest = 1e9f;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    lowest = std::min(lowest, BallAt().y);
  }
  EXPECT_EQ(level.lineBounces, 1);
  EXPECT_GT(lowest, 0.5f);
  EXPECT_GT(Body().Velocity().y, 0);
  EXPECT_NEAR(glm::length(Body().Velocity()), PlayerLineDrawer::BouncinessFor(1), 0.01f);
}

TEST_F(LevelFixture, LineBouncesTheBallOnceAndStopsBeingSolid) {
  Drag({-3, 0}, {3, 0});
  Launch({0, 3}, {0, -5}, 0);
  Frames(30);
  EXPECT_EQ(level.lineBounces, 1);
  // The registry's rows, which the screens read, hold the count as well as the store.
  DataTypes::SheetAchievements& rows = Data::Achievements();
  for (DAchievement* row : {&rows.Bounce_100(), &rows.Bounce_10000()}) {
    EXPECT_EQ(GameSettings::GetPrefs(row->ProgressKey(), 0), 1) << row->id;
    EXPECT_EQ(row->currentValue, 1) << row->id;
  }
  EXPECT_FALSE(drawer.currentLine()->LineCollider()->Enabled());
  Body().SetVelocity({0, -5});  // back down through where the line was
  Frames(60);
  EXPECT_EQ(level.lineBounces, 1);
  EXPECT_LT(BallAt().y, -1);
}

TEST_F(LevelFixture, ContactsAfterTheWinCountForNothing) {
  Wall("Wall", {0, -2}, {10, 1});
  Launch({0, 0}, {0, -5}, 0);
  level.Win();
  Frames(30);
  EXPECT_TRUE(level.deaths.empty());
}

TEST_F(LevelFixture, DeadlyWallKillsOnceWhereItWasTouched) {
  Wall("Wall", {0, -2}, {10, 1});
  Launch({0, 0}, {0, -5}, 0);
  Frames(30);
  ASSERT_EQ(level.deaths.size(), 1u);
  EXPECT_NEAR(level.deaths[0].y, -1.5f, 0.05f);
}

// The same drop and bounce, at three frame rates, lands in the same place after the
// same number of physics steps.
TEST(BallFlight, IsTheSameAtThirtySixtyAndOneHundredFortyFourFramesASecond) {
  constexpr int kSteps = 91;  // odd: a 30 Hz run steps once in its first frame
  auto flyAt = [](int fps) {
    struct Game : LevelFixture {
      void TestBody() override {}
    } game;
    game.Drag({-4, -3}, {4, -2});
    game.ball.Show();
    game.Body().SetPosition({0, 4});
    game.RunSteps(kSteps, fps);
    return std::pair(game.BallAt(), game.level.lineBounces);
  };
  auto [at60, bounces60] = flyAt(60);
  EXPECT_EQ(bounces60, 1);
  for (int fps : {30, 144}) {
    SCOPED_TRACE(fps);
    auto [at, bounces] = flyAt(fps);
    EXPECT_EQ(bounces, 1);
    EXPECT_NEAR(at.x, at60.x, 1e-4f);
    EXPECT_NEAR(at.y, at60.y, 1e-4f);
  }
}

}  // namespace
