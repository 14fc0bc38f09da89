/*
 * Turns the engine's pads into a list of slots and reports what changed in them to named
 * listeners. The first Update hooks into the engine's attach notice and takes in the pads already
 * present. After that each frame refreshes every slot and then sends events from the change marks
 * that the refresh left behind. Attaching only assigns a device to a slot, so a pad's arrival is
 * reported by the same route as a button press. All events go out through one shared event object.
 */
#include "services/publisher/mb_joypad_manager.h"

namespace {

using Source = MBJoypadEventSource;

struct ButtonEvents {
  MBGamepadBoolState MBJoypadState::*button;
  Source down;
  Source up;
};

// In the order the events go out for each pad.
constexpr ButtonEvents kButtonEvents[] = {
    {&MBJoypadState::buttonA, Source::ButtonADown, Source::ButtonAUp},
    {&MBJoypadState::buttonB, Source::ButtonBDown, Source::ButtonBUp},
    {&MBJoypadState::buttonX, Source::ButtonXDown, Source::ButtonXUp},
    {&MBJoypadState::buttonY, Source::ButtonYDown, Source::ButtonYUp},
    {&MBJoypadState::leftShoulder, Source::LeftShoulderDown, Source::LeftShoulderUp},
    {&MBJoypadState::rightShoulder, Source::RightShoulderDown, Source::RightShoulderUp},
    {&MBJoypadState::leftTrigger, Source::LeftTriggerDown, Source::LeftTriggerUp},
    {&MBJoypadState::rightTrigger, Source::RightTriggerDown, Source::RightTriggerUp},
    {&MBJoypadState::dPadEast, Source::DpadEastDown, Source::DpadEastUp},
    {&MBJoypadState::dPadWest, Source::DpadWestDown, Source::DpadWestUp},
    {&MBJoypadState::dPadNorth, Source::DpadNorthDown, Source::DpadNorthUp},
    {&MBJoypadState::dPadSouth, Source::DpadSouthDown, Source::DpadSouthUp},
};

// One event covers both axes of a stick, so movement on either is enough. There is no dead zone:
// the smallest difference counts.
bool Moved(const MBGamepadFloatState& x, const MBGamepadFloatState& y) {
  return x.difference != 0.0f || y.difference != 0.0f;
}

// The connected flag starts out false, so the first refresh of a present pad marks it as changed.
MBJoypadState EmptySlotFor(engine::PadId device) {
  MBJoypadState pad;
  pad.device = device;
  return pad;
}

}  // namespace

MBJoypadManager::MBJoypadManager(engine::Pads& pads) : pads_(pads) {}

// The handler installed by Update captures this, so it must not outlive the manager.
MBJoypadManager::~MBJoypadManager() {
  if (joypads_) pads_.SetAttachedHandler(nullptr);
}

MBJoypadState MBJoypadManager::ActiveJoypad() const {
  std::optional<engine::PadId> active = pads_.ActiveDevice();
  for (const MBJoypadState& pad : Joypads()) {
    // The test of active matters: without it, no active pad would compare equal to a slot with no
    // device.
    if (active && pad.device == active) return pad;
  }
  return dummyDevice_.front();
}

const std::vector<MBJoypadState>& MBJoypadManager::Joypads() const {
  return joypads_ && !joypads_->empty() ? *joypads_ : dummyDevice_;
}

void MBJoypadManager::RegisterJoypadCallback(MBJoypadCallback callback, const std::string& name) {
  joypadHandlers_[name] = std::move(callback);
}

void MBJoypadManager::UnregisterJoypadCallback(const std::string& name) {
  joypadHandlers_.erase(name);
}

void MBJoypadManager::OnDeviceAttached(engine::PadId device) {
  if (!pads_.IsKnown(device) || !pads_.IsSupported(device) || !pads_.IsAttached(device)) return;
  if (!joypads_) {
    joypads_.emplace(1, EmptySlotFor(device));
    return;
  }
  // The slot is not refreshed here: the frame's refresh then sees the pad arrive
  // (and sends Connected), exactly as for a pad in a new slot.
  for (MBJoypadState& pad : *joypads_) {
    // A pad that comes back to its old slot keeps its index there.
    if (pad.device == device) return;
  }
  for (MBJoypadState& pad : *joypads_) {
    // Only the device is replaced. If pad 7 leaves slot 0 and pad 9 attaches, pad 9 becomes slot 0
    // and the list doesn't grow.
    if (!pad.device || !pads_.IsAttached(*pad.device)) {
      pad.device = device;
      return;
    }
  }
  // Growing the list may move it, so references obtained from Joypads don't survive this.
  joypads_->push_back(EmptySlotFor(device));
}

void MBJoypadManager::Update() {
  if (!joypads_) {
    pads_.SetAttachedHandler([this](engine::PadId device) { OnDeviceAttached(device); });
    // The list must exist before the loop, so that each device goes through the search for a slot.
    joypads_.emplace();
    for (engine::PadId device : pads_.Devices()) OnDeviceAttached(device);
  }
  // All slots are refreshed before the first event goes out, so a listener that asks for another
  // pad sees this frame's values.
  for (size_t i = 0; i < joypads_->size(); ++i) {
    (*joypads_)[i].index = static_cast<int>(i);
    (*joypads_)[i].Refresh(pads_);
  }
  for (const MBJoypadState& pad : *joypads_) SendEvents(pad);
}

// The connection event comes first, then the buttons in table order, then the sticks. Changes of
// dPadX, dPadY and command are kept in the state but send no event.
void MBJoypadManager::SendEvents(const MBJoypadState& pad) {
  evt_.joypad = pad;
  if (pad.connected.changed) {
    SendEvent(pad.connected.state ? Source::Connected : Source::Disconnected);
  }
  for (const ButtonEvents& entry : kButtonEvents) {
    const MBGamepadBoolState& button = pad.*entry.button;
    if (button.changed) SendEvent(button.state ? entry.down : entry.up);
  }
  if (Moved(pad.leftThumbStickX, pad.leftThumbStickY)) SendEvent(Source::LeftThumbstick);
  if (Moved(pad.rightThumbStickX, pad.rightThumbStickY)) SendEvent(Source::RightThumbstick);
}

void MBJoypadManager::SendEvent(MBJoypadEventSource source) {
  evt_.source = source;
  // A listener may register or remove listeners: walk a copy.
  auto handlers = joypadHandlers_;
  // Because of the copy, a listener removed during this event may still receive it, and one added
  // hears from the next event on.
  for (auto& [name, handler] : handlers) {
    if (handler) handler(evt_);
  }
}
