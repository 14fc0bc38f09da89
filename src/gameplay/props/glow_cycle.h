// The shared look of the checkpoint's and the finish line's glows: an idle cycle in
// which n glows widen and fade once a second, evenly staggered, and a burst in which
// they widen one after another and stay gone.
#pragma once

#include <glm/glm.hpp>

namespace glow_cycle {

struct Glow {
  float alpha;
  float widthScale;
};

constexpr float kIdleAlpha = 0.25f;
constexpr float kBurstAlpha = 0.75f;
constexpr float kBurstRate = 3;        // a burst glow lasts a third of a second
constexpr float kBurstStagger = 0.5f;  // in burst time: a sixth of a second apart
constexpr float kBurstWidth = 2.5f;

// Glow i of n in the idle cycle at `timer` (seconds, 0..1), widening to `maxWidth`.
inline Glow Idle(float timer, int i, int n, float maxWidth) {
  float phase = glm::fract(timer + static_cast<float>(i) / static_cast<float>(n));
  return {(1 - phase) * kIdleAlpha, maxWidth * phase};
}

// Glow i in the burst at `timer` (burst time, three times the game clock).
inline Glow Burst(float timer, int i, float baseWidth) {
  float t = glm::clamp(timer - kBurstStagger * static_cast<float>(i), 0.0f, 1.0f);
  return {(1 - t) * kBurstAlpha, baseWidth + kBurstWidth * t};
}

// The idle timer after `dt`: round and round a one-second cycle.
inline float Advance(float timer, float dt) {
  timer += dt;
  if (timer > 1) timer -= 1;
  return timer;
}

}  // namespace glow_cycle
