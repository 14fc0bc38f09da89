#include "engine/animation/animation_curve.h"

#include <gtest/gtest.h>

namespace {

using engine::AnimationCurve;
using engine::WrapMode;

// The pulse of a button: up and back with flat ends, tangents 2.387419 at the start.
AnimationCurve Pulse(WrapMode wrap) {
  AnimationCurve curve({{0, 0, 2.387419f, 2.387419f}, {1, 1, 0, 0}});
  curve.SetPreWrapMode(wrap);
  curve.SetPostWrapMode(wrap);
  return curve;
}

TEST(AnimationCurve, FollowsTangentsBetweenKeysAndWrapsOutside) {
  struct Case {
    WrapMode wrap;
    float time;
    float expected;
  };
  AnimationCurve reference = Pulse(WrapMode::Clamp);
  float quarter = reference.Evaluate(0.25f);
  const Case cases[] = {
      {WrapMode::Clamp, 0, 0},
      {WrapMode::Clamp, 1, 1},
      {WrapMode::Clamp, 1.5f, 1},
      {WrapMode::Clamp, -3, 0},
      {WrapMode::ClampForever, 7, 1},
      {WrapMode::Loop, 1.25f, quarter},
      {WrapMode::Loop, -0.75f, quarter},
      {WrapMode::PingPong, 1.75f, quarter},
      {WrapMode::PingPong, 2.25f, quarter},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Pulse(c.wrap).Evaluate(c.time), c.expected, 1e-5)
        << "wrap " << static_cast<int>(c.wrap) << " at " << c.time;
  }
  // Hermite with a steep start tangent rises faster than a straight line early on.
  EXPECT_GT(quarter, 0.25f);
  EXPECT_LT(quarter, 1.0f);
}

TEST(AnimationCurve, EmptyAndSingleKeyCurvesAreConstant) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
  EXPECT_EQ(AnimationCurve({{0.3f, 4, 1, 1}}).Evaluate(9), 4);
  EXPECT_NEAR(AnimationCurve::Linear(0, 0, 2, 1).Evaluate(1), 0.5f, 1e-6);
}

}  // namespace
