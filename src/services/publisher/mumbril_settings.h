// The publisher's settings asset: which two parameters of the game's audio mixer
// carry the music and sound-effect attenuation that follow the publisher's volumes.
// The game installs it at start; without it volume reports touch only the listener.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The part of an audio mixer that the volume handler drives.
class AudioMixer {
 public:
  virtual ~AudioMixer() = default;
  // Sets an exposed parameter, in decibels; false when the mixer has no such parameter.
  virtual bool SetFloat(std::string_view parameter, float decibels) = 0;
};

struct MumbrilSettings {
  bool Enabled = true;
  bool DisableOptimization = false;
  AudioMixer* mixer = nullptr;  // not owned; outlives the settings
  std::string mixerMusicAttn = "GameMusicAttn";
  std::string mixerSoundFxAttn = "GameSoundFxAttn";
  std::string splashBackground;  // sprite paths, kept with the asset and read by nothing
  std::string splashLogo;

  // The installed asset; none when the game has none.
  static const MumbrilSettings* Get();
  static void Install(std::optional<MumbrilSettings> settings);
  void Verify() const {}
};
