// The state of one pad in the joypad manager's list: every control the publisher's
// pad interface names, refreshed from the engine's pads once a frame.
#pragma once

#include <optional>

#include "engine/platform/pads.h"
#include "services/publisher/mb_gamepad_state.h"

struct MBJoypadState {
  int index = 0;  // position in the manager's list, rewritten each frame
  MBGamepadBoolState connected;
  MBGamepadFloatState leftThumbStickX, leftThumbStickY;
  MBGamepadFloatState rightThumbStickX, rightThumbStickY;
  MBGamepadFloatState dPadX, dPadY;
  MBGamepadBoolState buttonA, buttonB, buttonX, buttonY;
  MBGamepadBoolState leftTrigger, rightTrigger;
  MBGamepadBoolState leftShoulder, rightShoulder;
  MBGamepadBoolState dPadWest, dPadEast, dPadNorth, dPadSouth;
  MBGamepadBoolState command;
  std::optional<engine::PadId> device;

  // Reads the device; a pad that is gone reads all zero, so each release and each
  // axis's last value show up as changes.
  void Refresh(const engine::Pads& pads);
};
