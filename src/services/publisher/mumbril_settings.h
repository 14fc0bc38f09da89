// The publisher's settings asset: which two parameters of the game's audio mixer
// carry the music and sound-effect attenuation that follow the publisher's volumes.
// The game installs it at start; without it volume reports touch only the listener.
#pragma once

#include <optional>
#include <string>

#include "engine/audio/audio_mixer.h"

struct MumbrilSettings {
  bool Enabled = true;
  bool DisableOptimization = false;
  engine::AudioMixer* mixer = nullptr;  // the game's mixer; not owned, outlives the settings
  std::string mixerMusicAttn = "GameMusicAttn";
  std::string mixerSoundFxAttn = "GameSoundFxAttn";
  std::string splashBackground;  // sprite paths, kept with the asset and read by nothing
  std::string splashLogo;

  // The installed asset; none when the game has none.
  static const MumbrilSettings* Get();
  static void Install(std::optional<MumbrilSettings> settings);
  void Verify() const {}
};
