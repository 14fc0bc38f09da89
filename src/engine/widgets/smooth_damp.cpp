/*
 * Solves the spring for the length of the frame in one go, and hands the new velocity back through
 * the reference for the next call.
 */
#include "engine/widgets/smooth_damp.h"

#include <algorithm>

namespace engine::ui {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta) {
  constexpr float kShortestSmoothTime = 0.0001f;
  if (delta <= 0) return current;
  smoothTime = std::max(kShortestSmoothTime, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * delta;
  // A close fit of exp(-x) that stays stable for long frames.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * delta;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // The two sides agree when the result has passed the target: from 0 toward 10, a result of 11
  // becomes 10 and the velocity 0.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

}  // namespace engine::ui
