// The publisher platform on Android: every operation goes to a static method of the
// library's Java class "mumbril.sdk.Mumbril", and the library's callbacks come back
// through proxies of its callback interfaces. The library calls those on threads of
// its own, so the proxies only queue work; the platform runs the queue on the main
// thread once a frame, first in first out.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/platform/java_bridge.h"
#include "services/publisher/mumbril_platform.h"

class Mumbril::PlatformAndroid final : public Mumbril::Platform {
 public:
  static constexpr const char* kClassName = "mumbril.sdk.Mumbril";

  // The bridge when the running engine has a Java VM with the library; none otherwise
  // (the offline stand-in then serves). Fits `Mumbril::Setup::makeAndroidBridge`.
  static std::unique_ptr<Mumbril::Platform> Make();
  // Registers the volume callback with the library.
  explicit PlatformAndroid(std::unique_ptr<engine::JavaClass> library);
  ~PlatformAndroid() override;

  // Runs the calls the library's callbacks queued.
  void Update() override;

  void LogEvent(std::string_view type, int int1, int int2, int int3, std::string_view string1,
                std::string_view string2, std::string_view string3) override;
  void LogDebug(std::string_view message) override;
  void LogInfo(std::string_view message) override;
  void LogError(std::string_view message, const std::exception* ex) override;
  void Event(std::string_view, std::span<const std::string>) override {}
  void ShowAd(std::string_view tag, Callback callback) override;
  void SetIconSize(IconSize size) override;
  bool CheatMode() override;
  bool ScreenshotMode() override;
  float GameMusicVolume() override;
  void SetGameMusicVolume(float volume) override;
  float GameSoundFxVolume() override;
  void SetGameSoundFxVolume(float volume) override;
  void RequestReview() override;
  bool RequestReviewIfRelevant() override;
  void OpenMoreGames() override;
  void Share(std::string_view caption, std::string_view text, std::string_view imagePath) override;
  std::string GetExperiment(std::string_view id, std::string_view control) override;
  std::string ProfileName() override;
  void EditProfile(Callback callback) override;

  // The queue shared with the proxies. Its lock is re-entrant: a call run by the drain
  // may queue another, which runs in the same drain.
  class CallList {
   public:
    void Append(Callback call);
    void RunAll();

   private:
    std::recursive_mutex mutex_;
    std::deque<Callback> calls_;
  };

 private:
  class CompletionHandler;

  engine::JavaResult Call(std::string_view method, engine::JavaReturn returns,
                          std::vector<engine::JavaArg> args = {});
  void RegisterVolumeCallback();
  // Calls `method` with `args` and then a new completion proxy of `interfaceName`
  // holding `callback`, which runs once on the main thread whatever becomes of the call.
  void CallWithCompletion(std::string_view method, const char* interfaceName,
                          std::vector<engine::JavaArg> args, Callback callback);
  // A volume read that fails answers the last one known rather than 0, which would
  // silence the game and show its sound toggles off.
  float ReadVolume(std::string_view method, float& last);
  void WriteVolume(std::string_view method, float volume, float& last);

  std::unique_ptr<engine::JavaClass> library_;  // none when the class could not be found
  float lastMusicVolume_ = 1.0f;
  float lastSoundFxVolume_ = 1.0f;
  std::shared_ptr<CallList> callList_ = std::make_shared<CallList>();
  // Lets the volume proxy tell whether this platform still exists.
  std::shared_ptr<PlatformAndroid*> self_ = std::make_shared<PlatformAndroid*>(this);
  std::shared_ptr<engine::JavaProxy> volumeProxy_;
  struct Pending {
    std::shared_ptr<CompletionHandler> handler;
    std::shared_ptr<engine::JavaProxy> proxy;
  };
  std::vector<Pending> pending_;  // advert and profile proxies until they complete
};
