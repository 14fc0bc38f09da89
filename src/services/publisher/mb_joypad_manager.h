// Keeps one state per pad the engine knows, refreshes them every frame and sends
// one event per change to the listeners registered by name. A pad's slot outlives
// the pad: the next pad to attach takes it over.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/pads.h"
#include "services/publisher/mb_joypad_event.h"

class MBJoypadManager {
 public:
  explicit MBJoypadManager(engine::Pads& pads);
  ~MBJoypadManager();
  MBJoypadManager(const MBJoypadManager&) = delete;
  MBJoypadManager& operator=(const MBJoypadManager&) = delete;

  // A copy of the state of the engine's active pad; an empty state when no slot has it.
  MBJoypadState ActiveJoypad() const;
  // The slots, or a single empty state while there are none.
  const std::vector<MBJoypadState>& Joypads() const;

  // Replaces any listener of the same name.
  void RegisterJoypadCallback(MBJoypadCallback callback, const std::string& name);
  void UnregisterJoypadCallback(const std::string& name);

  void OnDeviceAttached(engine::PadId device);
  // Once a frame, after the engine's pads were polled.
  void Update();

 private:
  void SendEvents(const MBJoypadState& pad);
  void SendEvent(MBJoypadEventSource source);

  engine::Pads& pads_;
  std::map<std::string, MBJoypadCallback> joypadHandlers_;
  std::vector<MBJoypadState> dummyDevice_{MBJoypadState{}};
  std::optional<std::vector<MBJoypadState>> joypads_;  // none until the first frame
  MBJoypadEvent evt_;
};
