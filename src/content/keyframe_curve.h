// A keyframed animation curve as the curves table holds it: keys with tangents in
// the order given, and how the curve continues before its first and after its last
// key. Evaluating it is the animation layer's work.
#pragma once

#include <vector>

// The animation layer's wrap-mode numbers, as the curve texts write them.
enum class CurveWrapMode {
  Default = 0,
  Once = 1,  // the same as Clamp
  Clamp = 1,
  Loop = 2,
  PingPong = 4,
  ClampForever = 8
};

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  bool operator==(const Keyframe&) const = default;
};

struct KeyframeCurve {
  std::vector<Keyframe> keys;
  CurveWrapMode preWrapMode = CurveWrapMode::Default;
  CurveWrapMode postWrapMode = CurveWrapMode::Default;

  bool operator==(const KeyframeCurve&) const = default;
};
