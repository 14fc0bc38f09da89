/*
 * Copies a pad's controls into the stored state through Set, which also records how each value
 * moved since the previous call. Refreshing twice in one frame would therefore wipe that frame's
 * changes before they are reported.
 */
#include "services/publisher/mb_joypad_state.h"

void MBJoypadState::Refresh(const engine::Pads& pads) {
  bool present =
      device && pads.IsAttached(*device) && pads.IsKnown(*device) && pads.IsSupported(*device);
  connected.Set(present);
  engine::PadControls c = present ? pads.Read(*device) : engine::PadControls{};
  // The pad interface counts y downward; the engine counts it upward.
  leftThumbStickX.Set(c.leftStick.x);
  // A stick pushed fully up reads 1 from the engine and is stored as -1.
  leftThumbStickY.Set(-c.leftStick.y);
  rightThumbStickX.Set(c.rightStick.x);
  rightThumbStickY.Set(-c.rightStick.y);
  dPadX.Set(c.dpad.x);
  dPadY.Set(-c.dpad.y);
  buttonA.Set(c.action1);
  buttonB.Set(c.action2);
  buttonX.Set(c.action3);
  buttonY.Set(c.action4);
  leftTrigger.Set(c.leftTrigger);
  rightTrigger.Set(c.rightTrigger);
  leftShoulder.Set(c.leftBumper);
  rightShoulder.Set(c.rightBumper);
  dPadWest.Set(c.dpadLeft);
  dPadEast.Set(c.dpadRight);
  dPadNorth.Set(c.dpadUp);
  dPadSouth.Set(c.dpadDown);
  command.Set(c.command);
}
