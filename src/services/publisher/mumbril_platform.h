// What every publisher platform answers: the library's twenty operations, plus the
// frame hooks the facade drives. The facade sets the volume handler and the joypad
// manager when it makes the platform.
#pragma once

#include "services/publisher/mumbril.h"

class MBJoypadManager;

class Mumbril::Platform {
 public:
  virtual ~Platform() = default;

  const VolumeHandler& OnSetVolume() const { return onSetVolume_; }
  void SetOnSetVolume(VolumeHandler handler) { onSetVolume_ = std::move(handler); }
  MBJoypadManager* JoypadManager() const { return joypadManager_; }
  void SetJoypadManager(MBJoypadManager* manager) { joypadManager_ = manager; }

  // Before the platform's first frame, then once every frame.
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnImmediateUi(ImmediateUi&) {}

  virtual void LogEvent(std::string_view type, int int1, int int2, int int3,
                        std::string_view string1, std::string_view string2,
                        std::string_view string3) = 0;
  virtual void LogDebug(std::string_view message) = 0;
  virtual void LogInfo(std::string_view message) = 0;
  virtual void LogError(std::string_view message, const std::exception* ex) = 0;
  virtual void Event(std::string_view tag, std::span<const std::string> args) = 0;
  virtual void ShowAd(std::string_view tag, Callback callback) = 0;
  virtual void SetIconSize(IconSize size) = 0;
  virtual bool CheatMode() = 0;
  virtual bool ScreenshotMode() = 0;
  virtual float GameMusicVolume() = 0;
  virtual void SetGameMusicVolume(float volume) = 0;
  virtual float GameSoundFxVolume() = 0;
  virtual void SetGameSoundFxVolume(float volume) = 0;
  virtual void RequestReview() = 0;
  virtual bool RequestReviewIfRelevant() = 0;
  virtual void OpenMoreGames() = 0;
  virtual void Share(std::string_view caption, std::string_view text,
                     std::string_view imagePath) = 0;
  virtual std::string GetExperiment(std::string_view id, std::string_view control) = 0;
  virtual std::string ProfileName() = 0;
  virtual void EditProfile(Callback callback) = 0;

 protected:
  // Hands a master volume to the handler, when one is set.
  void ReportVolume(float masterVolume) {
    if (onSetVolume_) onSetVolume_(masterVolume);
  }

 private:
  VolumeHandler onSetVolume_;
  MBJoypadManager* joypadManager_ = nullptr;  // owned by the facade
};
