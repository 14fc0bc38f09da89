// A keyframed curve: values between keys follow cubic Hermite segments shaped by
// each key's tangents, and times before the first or after the last key are
// mapped by the curve's wrap modes.
#pragma once

#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

// The integer values are those that stored curve texts use.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}

  const std::vector<Keyframe>& Keys() const { return keys_; }
  void SetKeys(std::vector<Keyframe> keys) { keys_ = std::move(keys); }
  WrapMode PreWrapMode() const { return preWrap_; }
  WrapMode PostWrapMode() const { return postWrap_; }
  void SetPreWrapMode(WrapMode mode) { preWrap_ = mode; }
  void SetPostWrapMode(WrapMode mode) { postWrap_ = mode; }

  // The curve's value at `time`; 0 for a curve with no keys.
  float Evaluate(float time) const;

  // A straight ramp from (t0, v0) to (t1, v1), clamped outside.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // An ease in and out from (t0, v0) to (t1, v1).
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

 private:
  float WrapTime(float time) const;

  std::vector<Keyframe> keys_;
  WrapMode preWrap_ = WrapMode::Default;
  WrapMode postWrap_ = WrapMode::Default;
};

}  // namespace engine
