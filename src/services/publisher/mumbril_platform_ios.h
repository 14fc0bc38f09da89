// The publisher platform on iPhone: fixed answers and no library behind it. A native
// side may report advert completion, profile edits and volumes through the message
// operations. Adverts and profile edits complete at once, so replay and next level
// never wait for a completion that would not come.
#pragma once

#include <optional>

#include "services/publisher/mumbril_platform.h"

class Mumbril::PlatformIOS final : public Mumbril::Platform {
 public:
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
  float GameMusicVolume() override { return 1.0f; }
  void SetGameMusicVolume(float) override {}
  float GameSoundFxVolume() override { return 1.0f; }
  void SetGameSoundFxVolume(float) override {}
  void RequestReview() override {}
  bool RequestReviewIfRelevant() override { return true; }
  void OpenMoreGames() override {}
  void Share(std::string_view, std::string_view, std::string_view) override {}
  std::string GetExperiment(std::string_view, std::string_view control) override {
    return std::string(control);
  }
  std::string ProfileName() override { return {}; }
  void EditProfile(Callback callback) override;

  // Messages from the native side.
  void AdComplete();
  void ProfileEditComplete();
  // The volume as text in the device's number format; none when the native side sent none.
  void SetVolume(std::optional<std::string_view> volume);

 private:
  Callback adCallback_;
  Callback profileEditCallback_;
};
