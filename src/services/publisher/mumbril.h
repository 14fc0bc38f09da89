// The publisher's service library as the game sees it: events, the advert between
// runs, review prompts, "more games", the music and effect volumes the library keeps,
// profile, share and experiment queries, and the pads. Every call goes to the one
// platform object, made on first use for the platform the game runs on.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "services/publisher/mb_joypad_event.h"

class ImmediateUi;

class Mumbril {
 public:
  class Platform;
  class PlatformEditor;
  class PlatformIOS;
  class PlatformAndroid;
  class PlatformOffline;

  enum class IconSize { Small = 1, Large = 2 };
  // What the game is told it runs on (its --platform option).
  enum class RuntimePlatform { Android, IPhone, Desktop, Editor };

  using Callback = std::function<void()>;
  using VolumeHandler = std::function<void(float masterVolume)>;

  struct Setup {
    RuntimePlatform platform = RuntimePlatform::Android;
    // Makes the bridge to the library on Android; none when there is no Java VM, and
    // then the offline stand-in serves.
    std::function<std::unique_ptr<Platform>()> makeAndroidBridge;
  };

  // Takes effect when the platform object is made, so call it before first use.
  static void Configure(Setup setup);

  static Platform& Instance();

  static void LogEvent(std::string_view type, int int1, int int2, int int3,
                       std::string_view string1, std::string_view string2,
                       std::string_view string3);
  static void LogDebug(std::string_view message);
  static void LogInfo(std::string_view message);
  static void LogError(std::string_view message, const std::exception* ex = nullptr);
  static void Event(std::string_view tag, std::span<const std::string> args);
  // The callback runs exactly once, also when no advert is shown.
  static void ShowAd(std::string_view tag, Callback complete);
  static void SetIconSize(IconSize size);
  static bool CheatMode();
  static bool ScreenshotMode();
  static float GameMusicVolume();
  static void SetGameMusicVolume(float volume);
  static float GameSoundFxVolume();
  static void SetGameSoundFxVolume(float volume);
  static void RequestReview();
  // True when a review prompt was shown.
  static bool RequestReviewIfRelevant();
  static void OpenMoreGames();
  static void Share(std::string_view caption, std::string_view text, std::string_view imagePath);
  // Replaces the facade's own volume handler.
  static void SetVolumeCallback(VolumeHandler onSetVolume);
  static MBJoypadState Joypad();
  static const std::vector<MBJoypadState>& Joypads();
  static void RegisterJoypadCallback(MBJoypadCallback callback, const std::string& name);
  static void UnregisterJoypadCallback(const std::string& name);
  static std::string ProfileName();
  static void EditProfile(Callback callback);
  // The experiment's value; `control` when there is none.
  static std::string GetExperiment(std::string_view id, std::string_view control);

  // Once a frame: the platform's own work (its start first), then the pads.
  static void Update();
  // Once a frame, in the drawing pass: what the platform draws over the game.
  static void DrawImmediateUi(ImmediateUi& ui);

 private:
  static void ApplyVolume(float masterVolume);
};
