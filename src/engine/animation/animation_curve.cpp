/*
 * Evaluates a keyframed curve in two steps: a time outside the keys is wrapped or clamped into
 * their range, then the two keys around it are blended. The keys must be sorted by time, since
 * both the ends of the range and the binary search rely on it.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool Repeats(WrapMode mode) { return mode == WrapMode::Loop || mode == WrapMode::PingPong; }

// Maps `time` into [start, end] for a repeating mode.
float Repeat(WrapMode mode, float time, float start, float end) {
  float length = end - start;
  if (length <= 0) return start;
  float offset = time - start;
  // With keys from 0 to 2, time 5 gives 5 - 2 * 2 = 1, and -0.5 gives 1.5, as floor rounds
  // downwards below zero too.
  if (mode == WrapMode::Loop) return start + (offset - length * std::floor(offset / length));
  float span = 2 * length;
  float t = offset - span * std::floor(offset / span);
  // The second half of the span runs backwards: with keys from 0 to 2, time 3 gives 4 - 3 = 1.
  return start + (t <= length ? t : span - t);
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
  float dt = b.time - a.time;
  if (dt <= 0) return a.value;
  // A tangent of infinity holds the value, as a stepped key does.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  float t = (time - a.time) / dt;
  float t2 = t * t, t3 = t2 * t;
  float h00 = 2 * t3 - 3 * t2 + 1;
  float h10 = t3 - 2 * t2 + t;
  float h01 = -2 * t3 + 3 * t2;
  float h11 = t3 - t2;
  // Tangents are slopes per unit of time, so dt scales them to the segment. A ramp from (0, 0) to
  // (2, 4) has slope 2 and gives 0.5 + 2 - 0.5 = 2 at time 1.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace

float AnimationCurve::WrapTime(float time) const {
  float start = keys_.front().time, end = keys_.back().time;
  if (time < start && Repeats(preWrap_)) return Repeat(preWrap_, time, start, end);
  if (time > end && Repeats(postWrap_)) return Repeat(postWrap_, time, start, end);
  return std::clamp(time, start, end);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
  time = WrapTime(time);
  // The first key later than the time; of several keys at the same time, the last one starts the
  // segment.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& key) { return t < key.time; });
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  return Hermite(*(next - 1), *next, time);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

}  // namespace engine
