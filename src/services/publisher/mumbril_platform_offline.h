// The publisher platform on Android when the library can't be reached (no Java VM,
// as on a desktop build of the Android edition): no advert, no review prompt, every
// advert and profile edit completes at once, and both volumes are kept across
// launches. The game's own volume writes are not reported back as a master volume,
// since muting the music must not mute the effects.
#pragma once

#include "services/publisher/mumbril_platform.h"

class Mumbril::PlatformOffline final : public Mumbril::Platform {
 public:
  PlatformOffline();

  void LogEvent(std::string_view type, int int1, int int2, int int3, std::string_view string1,
                std::string_view string2, std::string_view string3) override;
  void LogDebug(std::string_view message) override;
  void LogInfo(std::string_view message) override;
  void LogError(std::string_view message, const std::exception* ex) override;
  void Event(std::string_view tag, std::span<const std::string> args) override;
  void ShowAd(std::string_view tag, Callback callback) override;
  void SetIconSize(IconSize) override {}
  bool CheatMode() override { return false; }
  bool ScreenshotMode() override { return false; }
  float GameMusicVolume() override { return musicVolume_; }
  void SetGameMusicVolume(float volume) override;
  float GameSoundFxVolume() override { return soundFxVolume_; }
  void SetGameSoundFxVolume(float volume) override;
  void RequestReview() override {}
  bool RequestReviewIfRelevant() override { return false; }
  void OpenMoreGames() override;
  void Share(std::string_view caption, std::string_view text, std::string_view imagePath) override;
  std::string GetExperiment(std::string_view, std::string_view control) override {
    return std::string(control);
  }
  std::string ProfileName() override { return {}; }
  void EditProfile(Callback callback) override;

  // The plain preferences that keep the volumes.
  static constexpr const char* kMusicVolumeKey = "mb.musicVolume";
  static constexpr const char* kSoundFxVolumeKey = "mb.soundFxVolume";

 private:
  float musicVolume_ = 1.0f;
  float soundFxVolume_ = 1.0f;
};
