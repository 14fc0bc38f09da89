// One button or axis of a pad as the publisher's pad interface sees it: the value
// now and how it moved at the last reading.
#pragma once

struct MBGamepadBoolState {
  bool state = false;
  bool changed = false;  // state differs from its value before the last Set

  void Set(bool value) {
    changed = state != value;
    state = value;
  }
  bool WasPressed() const { return state && changed; }
  bool WasReleased() const { return !state && changed; }
  explicit operator bool() const { return state; }
};

struct MBGamepadFloatState {
  float state = 0.0f;
  float difference = 0.0f;  // old value minus new one: a move from 0 to 1 gives -1

  void Set(float value) {
    difference = state - value;
    state = value;
  }
  explicit operator float() const { return state; }
};
