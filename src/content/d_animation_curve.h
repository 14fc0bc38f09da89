// A named set of labelled animation curves with three timings (in, out, delay),
// written in the curves table as text: the curves joined by "#", each a comma list
// of its key count, four numbers per key and two optional wrap modes.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animation_curve.h"

class DAnimationCurve {
 public:
  static constexpr char encodingSplitChar = ',';
  static constexpr char curveSplitChar = '#';

  std::string id;
  std::vector<std::string> labels;  // label i names curve i
  float inDuration = 0;             // seconds
  float outDuration = 0;
  float delay = 0;
  std::vector<engine::AnimationCurve> curves;  // as long as `labels` once the text is set

  // The curve of that label, or none (logged).
  const engine::AnimationCurve* GetCurve(std::string_view label) const;

  // The whole set as text, and its decoding: one curve per label, those without a
  // piece of text left without keys, pieces beyond the labels ignored.
  std::string data() const;
  void SetData(std::string_view text);

  // One curve's text and back. Numbers are in the invariant form on every device.
  // Text that is not well formed gives a curve with no keys (or, when only its wrap
  // modes are bad, the keys with default wrap modes), with an error line that
  // names `context`.
  static engine::AnimationCurve Decode(std::string_view text, std::string_view context = {});
  static std::string Encode(const engine::AnimationCurve& curve);
};
