// Game controllers: which pads are attached, which one was used last, notice of
// each pad that attaches, and every pad's controls in one fixed layout. A software
// pad (VirtualPad) stands in for hardware in tests.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// Stays the same for as long as the pad is attached; a pad that comes back gets a new one.
using PadId = std::int32_t;

// One reading of a pad. Sticks and the d-pad run from -1 to 1 with y positive upward.
struct PadControls {
  glm::vec2 leftStick{0.0f};
  glm::vec2 rightStick{0.0f};
  glm::vec2 dpad{0.0f};
  bool action1 = false;  // bottom face button
  bool action2 = false;  // right face button
  bool action3 = false;  // left face button
  bool action4 = false;  // top face button
  bool leftTrigger = false;
  bool rightTrigger = false;
  bool leftBumper = false;
  bool rightBumper = false;
  bool dpadLeft = false;
  bool dpadRight = false;
  bool dpadUp = false;
  bool dpadDown = false;
  bool command = false;  // start / menu

  bool operator==(const PadControls&) const = default;
};

class Pads {
 public:
  using AttachedHandler = std::function<void(PadId)>;

  Pads();
  ~Pads();
  Pads(const Pads&) = delete;
  Pads& operator=(const Pads&) = delete;

  // Once a frame: reads every pad, notices pads that came or went, then tells the
  // attach handler of each new one.
  void Poll();

  void SetAttachedHandler(AttachedHandler handler);

  // Attached pads in the order the system lists them.
  std::vector<PadId> Devices() const;
  // The pad that attached or was handled last, while it stays attached.
  std::optional<PadId> ActiveDevice() const;

  // Known: seen since this object was made. Supported: a pad with a known button
  // layout (other joysticks are never listed). Attached: still plugged in.
  bool IsKnown(PadId id) const;
  bool IsSupported(PadId id) const;
  bool IsAttached(PadId id) const;

  // The reading of the last Poll; all released for a pad that is not attached.
  PadControls Read(PadId id) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

enum class PadButton {
  Action1,
  Action2,
  Action3,
  Action4,
  LeftBumper,
  RightBumper,
  Command,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

// A pad that exists only in software. It attaches when made and detaches when
// destroyed or told to; the next Pads::Poll sees each change.
class VirtualPad {
 public:
  VirtualPad();
  ~VirtualPad();
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  PadId Id() const { return id_; }
  void SetButton(PadButton button, bool held);
  // Sticks from -1 to 1 with y positive upward; triggers from 0 to 1.
  void SetAxis(PadAxis axis, float value);
  void Detach();

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
  PadId id_ = -1;
};

}  // namespace engine
