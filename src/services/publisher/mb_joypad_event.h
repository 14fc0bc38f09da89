// What the joypad manager tells its listeners: one event per change of a pad.
#pragma once

#include <functional>

#include "services/publisher/mb_joypad_state.h"

enum class MBJoypadEventSource {
  Analogue = 0,
  Connected = 1,
  Disconnected = 2,
  ButtonADown = 3,
  ButtonAUp = 4,
  ButtonXDown = 5,
  ButtonXUp = 6,
  ButtonYDown = 7,
  ButtonYUp = 8,
  ButtonBDown = 9,
  ButtonBUp = 10,
  LeftThumbstick = 11,
  RightThumbstick = 12,
  DpadNorthUp = 13,
  DpadNorthDown = 14,
  DpadSouthUp = 15,
  DpadSouthDown = 16,
  DpadWestUp = 17,
  DpadWestDown = 18,
  DpadEastUp = 19,
  DpadEastDown = 20,
  LeftTriggerDown = 21,
  LeftTriggerUp = 22,
  RightTriggerDown = 23,
  RightTriggerUp = 24,
  LeftShoulderDown = 25,
  LeftShoulderUp = 26,
  RightShoulderDown = 27,
  RightShoulderUp = 28,
};

struct MBJoypadEvent {
  MBJoypadEventSource source = MBJoypadEventSource::Analogue;
  MBJoypadState joypad;  // a copy of the pad's state when it was sent
};

// Every listener receives the same event object, refilled for the next event: a
// listener copies what it keeps.
using MBJoypadCallback = std::function<void(const MBJoypadEvent&)>;
