// The scene's ear: one master volume over everything the game plays, on the
// current audio device. Without a device it reads as full and ignores changes.
#pragma once

#include "engine/audio/audio_device.h"

namespace engine {

class AudioListener {
 public:
  static float Volume() {
    const AudioDevice* device = AudioDevice::Current();
    return device ? device->MasterVolume() : 1.0f;
  }
  static void SetVolume(float volume) {
    if (AudioDevice* device = AudioDevice::Current()) device->SetMasterVolume(volume);
  }
};

}  // namespace engine
