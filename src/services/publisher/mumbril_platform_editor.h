// The publisher platform on desktops: stands in for the library with log lines,
// fixed answers and volumes kept in fields, and shows an advert as one button over
// the whole screen that completes it when clicked.
#pragma once

#include "services/publisher/mumbril_platform.h"

class Mumbril::PlatformEditor final : public Mumbril::Platform {
 public:
  void Start() override;
  void OnImmediateUi(ImmediateUi& ui) override;

  void LogEvent(std::string_view type, int int1, int int2, int int3, std::string_view string1,
                std::string_view string2, std::string_view string3) override;
  void LogDebug(std::string_view message) override;
  void LogInfo(std::string_view message) override;
  void LogError(std::string_view message, const std::exception* ex) override;
  void Event(std::string_view tag, std::span<const std::string> args) override;
  // Throws std::logic_error while another advert is up.
  void ShowAd(std::string_view tag, Callback callback) override;
  void SetIconSize(IconSize size) override;
  // Read from the plain preferences "mb.editor.cheatmode" and "mb.editor.screenshotmode".
  bool CheatMode() override;
  bool ScreenshotMode() override;
  float GameMusicVolume() override { return musicVolume_; }
  void SetGameMusicVolume(float volume) override;
  float GameSoundFxVolume() override { return soundFxVolume_; }
  void SetGameSoundFxVolume(float volume) override;
  void RequestReview() override;
  bool RequestReviewIfRelevant() override;
  void OpenMoreGames() override;
  void Share(std::string_view caption, std::string_view text, std::string_view imagePath) override;
  std::string GetExperiment(std::string_view, std::string_view control) override {
    return std::string(control);
  }
  std::string ProfileName() override { return "TODO"; }
  void EditProfile(Callback callback) override;

  void SetVolume(float volume);
  void AdComplete();
  bool AdPending() const { return static_cast<bool>(adCallback_); }

 private:
  std::string mumbrilTag_;
  Callback adCallback_;
  float masterVolume_ = 1.0f;
  float musicVolume_ = 1.0f;
  float soundFxVolume_ = 1.0f;
};
