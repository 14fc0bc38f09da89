/*
 * Works out bounces backwards, from the wanted result to the line that gives it. AimBounce turns
 * speed into line length, searches for the normal by trying LineBounce, and has LineUnder place
 * the line. VelocityToReach stands apart and solves free flight directly, without a search.
 */
#include "tools/lab/aim.h"

#include <algorithm>
#include <cmath>

#include "gameplay/ball/player_line_drawer.h"
#include "gameplay/level/level_common.h"

namespace lab {
namespace {

constexpr float kOverlap = 0.02f;  // how far inside its reach the ball is when it meets the line
constexpr int kCoarseDegrees = 2;
constexpr int kFineRounds = 20;

glm::vec2 Normal(float degrees) {
  float r = glm::radians(degrees);
  return {std::cos(r), std::sin(r)};
}

// Unsigned, 0 to 180 degrees; the vectors needn't be of unit length.
float AngleBetween(glm::vec2 a, glm::vec2 b) {
  float cross = a.x * b.y - a.y * b.x;
  return std::fabs(glm::degrees(std::atan2(cross, glm::dot(a, b))));
}

}  // namespace

DrawnLine LineUnder(const BallState& at, glm::vec2 normal, float length) {
  DrawnLine line;
  line.to = glm::vec2(length, 0);  // only the length matters for the reach
  float reach = line.Reach();
  // The normal must be of unit length, or this distance is scaled wrongly.
  glm::vec2 centre = at.position - normal * (reach - kOverlap);
  glm::vec2 along{-normal.y, normal.x};
  return {centre - along * (length / 2), centre + along * (length / 2)};
}

std::optional<Aim> AimBounce(const BallState& at, glm::vec2 wanted) {
  if (glm::length(at.velocity) < 1e-3f || glm::length(wanted) < 1e-3f) return std::nullopt;
  float speed =
      std::clamp(glm::length(wanted), PlayerLineDrawer::kSlowest, PlayerLineDrawer::kFastest);
  // Linear in speed: halfway between kSlowest and kFastest gives half of kMaxLength. The clamp
  // above keeps the length from going negative or past the maximum.
  float length = (speed - PlayerLineDrawer::kSlowest) /
                 (PlayerLineDrawer::kFastest - PlayerLineDrawer::kSlowest) *
                 PlayerLineDrawer::kMaxLength;
  auto error = [&](float degrees) {
    glm::vec2 n = Normal(degrees);
    if (glm::dot(n, at.velocity) >= 0) return 1e9f;  // the ball must come at the line
    return AngleBetween(LineBounce(at.velocity, n, speed), wanted);
  };
  float best = 0, bestError = 1e9f;
  // The coarse pass finds the right neighbourhood, since the fine search only narrows within one
  // dip.
  for (int degrees = 0; degrees < 360; degrees += kCoarseDegrees) {
    float e = error(static_cast<float>(degrees));
    if (e < bestError) {
      bestError = e;
      best = static_cast<float>(degrees);
    }
  }
  if (bestError >= 1e9f) return std::nullopt;
  float low = best - kCoarseDegrees, high = best + kCoarseDegrees;
  // Each round drops a third of the range, so 20 rounds shrink 4 degrees to about 0.001.
  for (int i = 0; i < kFineRounds; ++i) {
    float a = low + (high - low) / 3, b = high - (high - low) / 3;
    if (error(a) < error(b)) {
      high = b;
    } else {
      low = a;
    }
  }
  float degrees = (low + high) / 2;
  // Near the edge where error jumps to 1e9 the fine search can end up worse, so the coarse angle
  // is kept as a fallback.
  if (error(degrees) > bestError) degrees = best;
  glm::vec2 n = Normal(degrees);
  return Aim{LineUnder(at, n, length), LineBounce(at.velocity, n, speed), error(degrees)};
}

glm::vec2 VelocityToReach(glm::vec2 from, glm::vec2 target, int steps) {
  // Each step adds gravity to the velocity, then moves by it: after k steps the ball
  // has moved k·dt·v + g·dt²·k(k+1)/2.
  const float dt = Flight::kStepSeconds;
  const glm::vec2 g{0, LevelCommon::kGravity};
  // At least one step, which also avoids dividing by zero.
  float k = static_cast<float>(std::max(1, steps));
  // For k = 2 gravity adds 1 and then 2 shares of g·dt², 3 in all, which is k(k+1)/2.
  return (target - from - g * (dt * dt * k * (k + 1) / 2)) / (k * dt);
}

}  // namespace lab
