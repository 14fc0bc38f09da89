// The engine's clocks, read through static calls. Their state belongs to the
// running engine; the frame loop advances them once a frame.
#pragma once

#include <cstdint>

namespace engine {

struct Clocks {
  double now = 0;          // game time since start: scaled, stands still at scale 0
  double unscaledNow = 0;  // real time since start
  float delta = 0;         // this frame's scaled delta, in seconds
  float unscaledDelta = 0;
  float scale = 1;
  float fixedDelta = 1.0f / 60.0f;
  float maximumDelta = 1.0f / 3.0f;  // a longer frame counts as this long
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  static double Now() { return clocks().now; }
  static double UnscaledNow() { return clocks().unscaledNow; }
  // Inside a physics step this is the step's length, as game code expects.
  static float Delta() { return clocks().inFixedStep ? clocks().fixedDelta : clocks().delta; }
  static float UnscaledDelta() { return clocks().unscaledDelta; }
  static float Scale() { return clocks().scale; }
  static void SetScale(float scale) { clocks().scale = scale < 0 ? 0 : scale; }
  static float FixedDelta() { return clocks().fixedDelta; }
  static std::int64_t FrameCount() { return clocks().frameCount; }

  // The running engine installs its clocks here.
  static void Install(Clocks* clocks) { current_ = clocks; }
  static Clocks& clocks() { return current_ ? *current_ : fallback_; }

 private:
  static inline Clocks* current_ = nullptr;
  static inline Clocks fallback_{};
};

}  // namespace engine
