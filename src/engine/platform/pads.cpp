/*
 * Reads game controllers through SDL and can also attach a software pad that SDL lists like a real
 * one. Pads::Poll does the work: it updates SDL, opens new controllers, reads them all, then
 * announces the newcomers. The other queries answer from the state the last Poll left, so they
 * stay unchanged until the next one. VirtualPad feeds buttons and axes in at SDL's joystick level,
 * so its input reaches Pads by the same path as a real device.
 */
#include "engine/platform/pads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/scene/log.h"

namespace engine {
namespace {

constexpr float kAxisRange = 32767.0f;
// A trigger counts as held past half its travel.
constexpr float kTriggerHeldFraction = 0.5f;
// Stick noise below this does not make a pad the active one.
constexpr float kActivityThreshold = 0.2f;

// SDL counts its subsystems, so every owner may start and stop its own share.
class ControllerSubsystem {
 public:
  ControllerSubsystem() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
      LogError("Game controllers unavailable: {}", SDL_GetError());
    } else {
      // Remembered so that a failed start is not matched by a quit, which would take away another
      // owner's share. Copying is deleted for the same reason: two copies would quit twice for one
      // start.
      started_ = true;
    }
  }
  ~ControllerSubsystem() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  ControllerSubsystem(const ControllerSubsystem&) = delete;
  ControllerSubsystem& operator=(const ControllerSubsystem&) = delete;

 private:
  bool started_ = false;
};

struct ControllerCloser {
  void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
};
struct JoystickCloser {
  void operator()(SDL_Joystick* joystick) const { SDL_JoystickClose(joystick); }
};

float Axis(SDL_GameController* controller, SDL_GameControllerAxis axis) {
  // SDL's lowest value is -32768, which divides to slightly less than -1; the clamp brings it
  // back. Triggers report only 0 to 32767, so they give 0 to 1.
  return std::clamp(SDL_GameControllerGetAxis(controller, axis) / kAxisRange, -1.0f, 1.0f);
}

bool Held(SDL_GameController* controller, SDL_GameControllerButton button) {
  return SDL_GameControllerGetButton(controller, button) != 0;
}

PadControls ReadController(SDL_GameController* controller) {
  PadControls c;
  // SDL's y axes point down; ours point up.
  c.leftStick = {Axis(controller, SDL_CONTROLLER_AXIS_LEFTX),
                 -Axis(controller, SDL_CONTROLLER_AXIS_LEFTY)};
  c.rightStick = {Axis(controller, SDL_CONTROLLER_AXIS_RIGHTX),
                  -Axis(controller, SDL_CONTROLLER_AXIS_RIGHTY)};
  c.action1 = Held(controller, SDL_CONTROLLER_BUTTON_A);
  c.action2 = Held(controller, SDL_CONTROLLER_BUTTON_B);
  c.action3 = Held(controller, SDL_CONTROLLER_BUTTON_X);
  c.action4 = Held(controller, SDL_CONTROLLER_BUTTON_Y);
  c.leftTrigger = Axis(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kTriggerHeldFraction;
  c.rightTrigger = Axis(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerHeldFraction;
  c.leftBumper = Held(controller, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  c.rightBumper = Held(controller, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  c.dpadLeft = Held(controller, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  c.dpadRight = Held(controller, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  c.dpadUp = Held(controller, SDL_CONTROLLER_BUTTON_DPAD_UP);
  c.dpadDown = Held(controller, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  c.command = Held(controller, SDL_CONTROLLER_BUTTON_START);
  // Opposite directions held together cancel to 0.
  c.dpad = {(c.dpadRight ? 1.0f : 0.0f) - (c.dpadLeft ? 1.0f : 0.0f),
            (c.dpadUp ? 1.0f : 0.0f) - (c.dpadDown ? 1.0f : 0.0f)};
  return c;
}

bool Moved(const PadControls& before, const PadControls& now) {
  auto far = [](glm::vec2 a, glm::vec2 b) {
    // Compares each axis with the previous poll, not with the centre: a jump from 0 to 0.3 counts,
    // a step from 0.1 to 0.25 does not, nor does a stick held still at full tilt.
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)) > kActivityThreshold;
  };
  PadControls b = before;
  PadControls n = now;
  bool sticks = far(b.leftStick, n.leftStick) || far(b.rightStick, n.rightStick);
  // Makes the sticks equal in both copies, so the comparison below sees only the other controls,
  // where one change is enough.
  b.leftStick = n.leftStick = b.rightStick = n.rightStick = {};
  return sticks || b != n;
}

}  // namespace

struct Pads::State {
  struct Pad {
    std::unique_ptr<SDL_GameController, ControllerCloser> controller;
    PadControls controls;
  };

  // Declared before the pads so that it is destroyed after them: the controllers must be closed
  // while the subsystem still runs.
  ControllerSubsystem subsystem;
  std::map<PadId, Pad> pads;  // every pad seen; a detached one has no controller
  // The open pads in SDL's current device order, rebuilt by each OpenNew; the map is ordered by id
  // instead.
  std::vector<PadId> listed;
  std::optional<PadId> active;
  AttachedHandler onAttached;

  // Opens the game controllers that appeared since the last look; answers their ids.
  std::vector<PadId> OpenNew() {
    std::vector<PadId> fresh;
    listed.clear();
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      if (!SDL_IsGameController(index)) continue;
      // The index is only a position in the current device list and shifts as devices come and go.
      // The instance id stays with a connection, and a pad plugged in again gets a new one, so it
      // counts as a new pad.
      PadId id = SDL_JoystickGetDeviceInstanceID(index);
      if (id < 0) continue;
      if (!pads.contains(id)) {
        SDL_GameController* controller = SDL_GameControllerOpen(index);
        pads[id].controller.reset(controller);  // a pad that won't open is not retried
        if (!controller) {
          LogWarning("Could not open game controller: {}", SDL_GetError());
          continue;
        }
        fresh.push_back(id);
      }
      if (pads[id].controller) listed.push_back(id);
    }
    return fresh;
  }

  void ReadAll() {
    for (auto& [id, pad] : pads) {
      if (!pad.controller) continue;
      if (!SDL_GameControllerGetAttached(pad.controller.get())) {
        // Closes the controller but keeps the entry, so the id stays known. Clearing the controls
        // stops a button held at the moment of unplugging from reading as held for good.
        pad.controller.reset();
        pad.controls = {};
        if (active == id) active.reset();
        continue;
      }
      PadControls now = ReadController(pad.controller.get());
      // When several pads move in the same poll, the one with the highest id wins, as the map is
      // walked in ascending order.
      if (Moved(pad.controls, now)) active = id;
      pad.controls = now;
    }
  }
};

Pads::Pads() : state_(std::make_unique<State>()) {}
Pads::~Pads() = default;

void Pads::Poll() {
  SDL_GameControllerUpdate();
  std::vector<PadId> fresh = state_->OpenNew();
  // Reading comes before the handlers run, so a handler can already call Read for its new pad.
  state_->ReadAll();
  for (PadId id : fresh) {
    // A pad may be opened and then found detached by ReadAll in the same poll; it is not
    // announced.
    if (!IsAttached(id)) continue;
    // A newcomer becomes active without being touched, even over a pad that moved in this poll; of
    // several, the last in device order stays. It is set before the handler runs, so the handler
    // sees it.
    state_->active = id;
    if (state_->onAttached) state_->onAttached(id);
  }
}

void Pads::SetAttachedHandler(AttachedHandler handler) { state_->onAttached = std::move(handler); }

std::vector<PadId> Pads::Devices() const {
  std::vector<PadId> devices;
  for (PadId id : state_->listed) {
    // ReadAll may have closed a pad after OpenNew listed it.
    if (IsAttached(id)) devices.push_back(id);
  }
  return devices;
}

std::optional<PadId> Pads::ActiveDevice() const { return state_->active; }

bool Pads::IsKnown(PadId id) const { return state_->pads.contains(id); }

// OpenNew makes entries only for devices that SDL recognises as game controllers, so a known pad
// is also a supported one. This includes pads that are detached or could not be opened.
bool Pads::IsSupported(PadId id) const { return IsKnown(id); }

bool Pads::IsAttached(PadId id) const {
  auto it = state_->pads.find(id);
  return it != state_->pads.end() && it->second.controller;
}

// Unknown and detached pads both read as nothing held and sticks centred, so callers need no check
// first.
PadControls Pads::Read(PadId id) const {
  auto it = state_->pads.find(id);
  return it == state_->pads.end() ? PadControls{} : it->second.controls;
}

struct VirtualPad::Handle {
  // Comes first so that the joystick is closed before the subsystem is released.
  ControllerSubsystem subsystem;
  std::unique_ptr<SDL_Joystick, JoystickCloser> joystick;
};

namespace {

// Mirrors the buttons in ReadController, so that a press set on a virtual pad comes back as the
// same control. Change both together.
SDL_GameControllerButton SdlButton(PadButton button) {
  switch (button) {
    case PadButton::Action1:
      return SDL_CONTROLLER_BUTTON_A;
    case PadButton::Action2:
      return SDL_CONTROLLER_BUTTON_B;
    case PadButton::Action3:
      return SDL_CONTROLLER_BUTTON_X;
    case PadButton::Action4:
      return SDL_CONTROLLER_BUTTON_Y;
    case PadButton::LeftBumper:
      return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
    case PadButton::RightBumper:
      return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    case PadButton::Command:
      return SDL_CONTROLLER_BUTTON_START;
    case PadButton::DpadUp:
      return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case PadButton::DpadDown:
      return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    case PadButton::DpadLeft:
      return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case PadButton::DpadRight:
      return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
  }
  return SDL_CONTROLLER_BUTTON_INVALID;
}

// The software pad's axes are numbered like a game controller's, which is also
// how SDL maps them.
struct AxisMapping {
  SDL_GameControllerAxis axis;
  float scale;  // sticks flip y to SDL's downward axis
  bool trigger;
};

AxisMapping SdlAxis(PadAxis axis) {
  switch (axis) {
    case PadAxis::LeftX:
      return {SDL_CONTROLLER_AXIS_LEFTX, 1.0f, false};
    case PadAxis::LeftY:
      return {SDL_CONTROLLER_AXIS_LEFTY, -1.0f, false};
    case PadAxis::RightX:
      return {SDL_CONTROLLER_AXIS_RIGHTX, 1.0f, false};
    case PadAxis::RightY:
      return {SDL_CONTROLLER_AXIS_RIGHTY, -1.0f, false};
    case PadAxis::LeftTrigger:
      return {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1.0f, true};
    case PadAxis::RightTrigger:
      return {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f, true};
  }
  return {SDL_CONTROLLER_AXIS_INVALID, 0.0f, false};
}

}  // namespace

VirtualPad::VirtualPad() : handle_(std::make_unique<Handle>()) {
  // The counts are SDL's enum limits, so each controller axis and button value is a valid index on
  // this joystick. It has no hats, as the d-pad is sent as buttons.
  int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
  if (index < 0) {
    LogError("Could not attach a virtual pad: {}", SDL_GetError());
    // Without a joystick the pad stays inert: SetButton, SetAxis and Detach all return at once.
    return;
  }
  id_ = SDL_JoystickGetDeviceInstanceID(index);
  handle_->joystick.reset(SDL_JoystickOpen(index));
  // A resting axis reads as a trigger half pulled: start them released.
  SetAxis(PadAxis::LeftTrigger, 0.0f);
  SetAxis(PadAxis::RightTrigger, 0.0f);
}

VirtualPad::~VirtualPad() { Detach(); }

void VirtualPad::SetButton(PadButton button, bool held) {
  if (!handle_->joystick) return;
  // SDL applies virtual input at its next joystick update, so Pads sees the change at its next
  // Poll.
  SDL_JoystickSetVirtualButton(handle_->joystick.get(), SdlButton(button), held ? 1 : 0);
}

void VirtualPad::SetAxis(PadAxis axis, float value) {
  if (!handle_->joystick) return;
  AxisMapping mapping = SdlAxis(axis);
  // A stick pushed up, LeftY at 1, is sent as -1; ReadController negates it again, so it reads as
  // 1.
  float v = std::clamp(value * mapping.scale, -1.0f, 1.0f);
  // A joystick axis mapped to a trigger spans its whole range for the trigger's travel.
  if (mapping.trigger) v = std::clamp(value, 0.0f, 1.0f) * 2.0f - 1.0f;
  // A trigger at 0 gives -1 and so -32767, at 0.5 gives 0, and at 0.75 gives 0.5 and so 16383. The
  // clamps above keep the cast within Sint16.
  float raw = v * kAxisRange;
  SDL_JoystickSetVirtualAxis(handle_->joystick.get(), mapping.axis, static_cast<Sint16>(raw));
}

void VirtualPad::Detach() {
  if (!handle_->joystick) return;
  // Clearing the joystick also makes a second Detach do nothing, so the destructor may follow an
  // explicit call.
  handle_->joystick.reset();
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    // Detaching takes a device index, and the one from the constructor may have shifted since, so
    // it is looked up again by instance id. The loop must stop after the match, because removal
    // changes the list it walks.
    if (SDL_JoystickGetDeviceInstanceID(index) == id_) {
      SDL_JoystickDetachVirtual(index);
      break;
    }
  }
}

}  // namespace engine
