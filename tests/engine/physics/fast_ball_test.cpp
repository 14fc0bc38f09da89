// The ball at full speed against the thinnest drawn line and against wall corners:
// it must bounce off, never slip through, and report the reflected velocity.
#include <cmath>

#include "physics_fixture.h"

namespace physics_test {
namespace {

constexpr float kBallSpeed = 60;        // units per second: a unit a step
constexpr float kThinnestLine = 0.15f;  // the longest line's thickness
constexpr float kRadiansPerDegree = 3.14159265f / 180;

glm::vec2 Turned(glm::vec2 v, float degrees) {
  float r = degrees * kRadiansPerDegree, c = std::cos(r), s = std::sin(r);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

struct LineCase {
  float lineDegrees;  // the line's tilt
  float approach;     // degrees between the ball's path and the line's normal
  float startDistance;
};

class FastBallAgainstLine : public PhysicsFixture,
                            public ::testing::WithParamInterface<LineCase> {};

TEST_P(FastBallAgainstLine, BouncesOffAtFullSpeedAndNeverCrosses) {
  const LineCase& c = GetParam();
  Box({0, 0}, {10, kThinnestLine}, c.lineDegrees, "line");
  glm::vec2 normal = Turned({0, 1}, c.lineDegrees);
  glm::vec2 towardLine = -Turned(normal, c.approach);
  GameObject& ball = Ball(-towardLine * c.startDistance, towardLine * kBallSpeed);
  auto& listener = ball.AddComponent<Listener>();

  float closest = 1e9f;
  for (int i = 0; i < 12; ++i) {
    Frames(1);
    closest = std::min(closest, glm::dot(At(ball), normal));
  }
  // Radius 0.5 plus half the line: it touches at 0.575 and may sink a hair.
  EXPECT_GT(closest, 0.5f);
  ASSERT_EQ(listener.Count("CollisionEnter"), 1);
  const Heard& hit = listener.heard.front();
  EXPECT_NEAR(glm::length(hit.velocity), kBallSpeed, 0.01f * kBallSpeed);
  // The reported velocity is the reflection, with the normal pointing at the ball.
  glm::vec2 reflected = glm::reflect(towardLine * kBallSpeed, normal);
  EXPECT_NEAR(hit.velocity.x, reflected.x, 0.5f);
  EXPECT_NEAR(hit.velocity.y, reflected.y, 0.5f);
  EXPECT_NEAR(hit.normal.x, normal.x, 1e-3f);
  EXPECT_NEAR(hit.normal.y, normal.y, 1e-3f);
  EXPECT_GT(glm::dot(Body(ball).Velocity(), normal), 0);
}

INSTANTIATE_TEST_SUITE_P(Angles, FastBallAgainstLine,
                         ::testing::Values(LineCase{0, 0, 3.3f}, LineCase{0, 0, 3.95f},
                                           LineCase{0, 45, 3.5f}, LineCase{17, 30, 3.62f},
                                           LineCase{45, 0, 3.0f}, LineCase{80, 60, 3.21f},
                                           LineCase{135, 70, 3.47f}, LineCase{-30, 75, 3.1f},
                                           LineCase{90, 10, 3.58f}));

struct SlowCase {
  float speed;
};
class ElasticLine : public PhysicsFixture, public ::testing::WithParamInterface<SlowCase> {};

// Without a threshold even a creeping ball comes back at its own speed.
TEST_P(ElasticLine, GivesBackEverySpeedWhole) {
  float speed = GetParam().speed;
  Box({0, 0}, {4, kThinnestLine}, 0, "line");
  GameObject& ball = Ball({0, 0.575f + 0.5f * speed / 60 + 0.01f}, {0, -speed});
  auto& listener = ball.AddComponent<Listener>();
  Frames(3);
  ASSERT_EQ(listener.Count("CollisionEnter"), 1);
  EXPECT_NEAR(listener.heard.front().velocity.y, speed, 0.01f * speed);
  Frames(10);
  EXPECT_NEAR(Body(ball).Velocity().y, speed, 0.01f * speed);
  EXPECT_NEAR(Body(ball).Velocity().x, 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ElasticLine,
                         ::testing::Values(SlowCase{0.3f}, SlowCase{4}, SlowCase{15},
                                           SlowCase{60}));

struct CornerCase {
  float heading;  // degrees of the ball's path, measured from the corner's diagonal
  float startDistance;
};
class FastBallAtCorner : public PhysicsFixture, public ::testing::WithParamInterface<CornerCase> {};

// A 4 by 4 wall; the ball's path runs straight through its top right corner.
TEST_P(FastBallAtCorner, NeverEntersTheWall) {
  const CornerCase& c = GetParam();
  Box({0, 0}, {4, 4}, 0, "wall");
  glm::vec2 corner{2, 2};
  glm::vec2 towardCorner = Turned(glm::normalize(glm::vec2(-1, -1)), c.heading);
  GameObject& ball = Ball(corner - towardCorner * c.startDistance, towardCorner * kBallSpeed);
  auto& listener = ball.AddComponent<Listener>();
  float closest = 1e9f;
  for (int i = 0; i < 12; ++i) {
    Frames(1);
    glm::vec2 p = At(ball);
    glm::vec2 outside = glm::max(glm::abs(p) - glm::vec2(2, 2), glm::vec2(0, 0));
    closest = std::min(closest, glm::length(outside));
  }
  EXPECT_GT(closest, 0.45f);
  EXPECT_EQ(listener.Count("CollisionEnter"), 1);
  EXPECT_NEAR(glm::length(Body(ball).Velocity()), kBallSpeed, 0.01f * kBallSpeed);
}

INSTANTIATE_TEST_SUITE_P(Headings, FastBallAtCorner,
                         ::testing::Values(CornerCase{0, 3.3f}, CornerCase{10, 3.77f},
                                           CornerCase{-25, 3.5f}, CornerCase{44, 3.1f},
                                           CornerCase{-44, 3.9f}, CornerCase{60, 3.25f}));

}  // namespace
}  // namespace physics_test
