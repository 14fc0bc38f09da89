/*
 * Carries the publisher operations to static Java methods and brings the library's answers back to
 * the main thread. Outgoing operations pass through one call helper, which reports failure instead
 * of throwing when there is no class handle. Incoming callbacks arrive at proxies that hold the
 * shared queue rather than the platform, and Update drains that queue. Adverts and profile edits
 * add a handler that completes once, kept in a pending list until it is spent. Volumes keep a last
 * known value to bridge failed reads.
 */
#include "services/publisher/mumbril_platform_android.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/scene/log.h"
#include "services/publisher/mumbril_log_lines.h"

namespace {

using engine::JavaReturn;

// The dollar sign is how Java's binary names mark a type nested in another, so it belongs to the
// name and must stay.
constexpr const char* kVolumeCallback = "mumbril.sdk.Mumbril$VolumeCallback";
constexpr const char* kAdCompletionCallback = "mumbril.sdk.Mumbril$AdCompletionCallback";
constexpr const char* kEditProfileCallback = "mumbril.sdk.Mumbril$EditProfileCallback";

// Queues a call from whichever thread the library uses.
void CallOnMainThread(Mumbril::PlatformAndroid::CallList& list, Mumbril::Callback call) {
  engine::LogInfo("Completion handler called; its action will be called on the UI thread");
  // An empty callback is dropped here, so the drain never meets one that would throw when called.
  if (!call) return;
  list.Append(std::move(call));
}

template <typename T>
T Get(const engine::JavaResult& result, T fallback = {}) {
  // A failed call holds another alternative of the variant, so it gives the fallback: false for a
  // bool, an empty text for a string.
  const T* value = std::get_if<T>(&result);
  return value ? *value : fallback;
}

bool Failed(const engine::JavaResult& result) {
  return std::holds_alternative<engine::JavaFailed>(result);
}

std::string Text(std::string_view text) { return std::string(text); }

}  // namespace

void Mumbril::PlatformAndroid::CallList::Append(Callback call) {
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

void Mumbril::PlatformAndroid::CallList::RunAll() {
  // The lock is held for the whole drain, so an append from another thread waits until the queue
  // is empty, while one made by a running call goes through on the same thread.
  std::lock_guard lock(mutex_);
  while (!calls_.empty()) {
    // The call leaves the queue before it runs, so one that throws is not tried again and a nested
    // append cannot disturb it.
    Callback call = std::move(calls_.front());
    calls_.pop_front();
    // Exceptions stop here, one call at a time: if the second of three throws, the third still
    // runs in this drain.
    try {
      call();
    } catch (const std::exception& e) {
      engine::LogError("Scheduled call failed: {}", e.what());
    } catch (...) {
      engine::LogError("Scheduled call failed: unknown error");
    }
  }
}

// The advert and profile proxies' work: the first onCompleted queues the callback and
// clears it, under a lock, so that two threads completing at once still run it once.
class Mumbril::PlatformAndroid::CompletionHandler {
 public:
  CompletionHandler(std::shared_ptr<CallList> list, Callback callback)
      : list_(std::move(list)), callback_(std::move(callback)) {}

  void OnCompleted() {
    Callback callback;
    {
      std::lock_guard lock(mutex_);
      // The exchange leaves the field surely empty, which a plain move of a std::function does not
      // promise; a second completion then finds nothing to queue.
      callback = std::exchange(callback_, {});
      // Set even when there was no callback, so that the pending entry can be dropped in that case
      // too.
      spent_ = true;
    }
    // Queued after the handler's own lock is released, so the two locks are never held together
    // here.
    if (callback) CallOnMainThread(*list_, std::move(callback));
  }
  bool Spent() {
    // The flag may be set on a library thread while the main thread asks, hence the lock.
    std::lock_guard lock(mutex_);
    return spent_;
  }

 private:
  std::shared_ptr<CallList> list_;
  std::mutex mutex_;
  Callback callback_;
  bool spent_ = false;
};

std::unique_ptr<Mumbril::Platform> Mumbril::PlatformAndroid::Make() {
  // Checked before the class lookup, which needs a running VM. Either failure returns null, but
  // only a missing class is logged.
  if (!engine::JavaVm::Running()) return nullptr;
  std::string error;
  auto library = engine::JavaVm::FindClass(kClassName, error);
  if (!library) {
    engine::LogWarning("No publisher library: {}", error);
    return nullptr;
  }
  return std::make_unique<PlatformAndroid>(std::move(library));
}

Mumbril::PlatformAndroid::PlatformAndroid(std::unique_ptr<engine::JavaClass> library)
    : library_(std::move(library)) {
  // Returns before the registration, which uses the handle. The object stays usable: calls then
  // answer as failed, and completions are still queued.
  if (!library_) {
    engine::LogError("No handle of the publisher library's class {}", kClassName);
    return;
  }
  RegisterVolumeCallback();
}

// Clears the shared cell, so a volume call still in the queue finds either null or no cell, not a
// dangling platform.
Mumbril::PlatformAndroid::~PlatformAndroid() { *self_ = nullptr; }

void Mumbril::PlatformAndroid::RegisterVolumeCallback() {
  // The proxy gets a weak pointer to the cell and a shared one to the queue, never the platform
  // itself, because it may be called after the platform is gone.
  std::weak_ptr<PlatformAndroid*> target = self_;
  auto list = callList_;
  volumeProxy_ = library_->MakeProxy(kVolumeCallback, [target, list](std::string_view method) {
    if (method != "onVolumeChanged") return;
    // The handler is read when the call runs, not now: the facade sets it only after
    // the platform is made.
    CallOnMainThread(*list, [target] {
      auto self = target.lock();
      PlatformAndroid* platform = self ? *self : nullptr;
      if (platform && platform->OnSetVolume()) {
        // The callback brings no value along; the music volume is read afresh when the queued call
        // runs, and a failed read hands on the last known one.
        platform->OnSetVolume()(platform->GameMusicVolume());
        return;
      }
      engine::LogWarning("No volume listener (_target={}, OnSetVolume is null)",
                         platform ? "Mumbril.PlatformAndroid" : "null");
    });
  });
  Call("setVolumeCallback", JavaReturn::Void, {volumeProxy_});
}

void Mumbril::PlatformAndroid::Update() {
  // The drain comes first, and dropping a spent entry loses nothing: its callback was moved out of
  // the handler into the queue.
  callList_->RunAll();
  std::erase_if(pending_, [](const Pending& p) { return p.handler->Spent(); });
}

engine::JavaResult Mumbril::PlatformAndroid::Call(std::string_view method, JavaReturn returns,
                                                  std::vector<engine::JavaArg> args) {
  if (!library_) return engine::JavaFailed{};
  return library_->CallStatic(method, returns, args);
}

void Mumbril::PlatformAndroid::CallWithCompletion(std::string_view method,
                                                  const char* interfaceName,
                                                  std::vector<engine::JavaArg> args,
                                                  Callback callback) {
  // Shared by the proxy and the pending entry, so it lives as long as either needs it.
  auto handler = std::make_shared<CompletionHandler>(callList_, std::move(callback));
  std::shared_ptr<engine::JavaProxy> proxy;
  if (library_) {
    proxy = library_->MakeProxy(interfaceName, [handler](std::string_view method) {
      if (method == "onCompleted") handler->OnCompleted();
    });
  }
  if (!proxy) {
    // The library could never answer; the caller still goes on, in the next frame.
    handler->OnCompleted();
    return;
  }
  // Recorded before the call is made, since the library may complete from another thread before
  // the call returns.
  pending_.push_back({handler, proxy});
  // The proxy goes last, after the caller's own arguments: showAd receives the tag and then the
  // proxy.
  args.emplace_back(proxy);
  // A call that threw or never reached the library would leave replay and next level
  // waiting for good. The handler completes once only, so a library that completed
  // before it threw is not heard twice.
  if (Failed(Call(method, JavaReturn::Void, std::move(args)))) handler->OnCompleted();
}

void Mumbril::PlatformAndroid::LogEvent(std::string_view type, int int1, int int2, int int3,
                                        std::string_view string1, std::string_view string2,
                                        std::string_view string3) {
  Call("logEvent", JavaReturn::Void,
       {Text(type), int1, int2, int3, Text(string1), Text(string2), Text(string3)});
}

void Mumbril::PlatformAndroid::LogDebug(std::string_view message) {
  // Written to the engine's log as well, so the message is seen even when the library call fails.
  engine::LogInfo("{}", message);
  Call("logDebug", JavaReturn::Void, {Text(message)});
}

void Mumbril::PlatformAndroid::LogInfo(std::string_view message) {
  engine::LogInfo("{}", message);
  Call("logInfo", JavaReturn::Void, {Text(message)});
}

void Mumbril::PlatformAndroid::LogError(std::string_view message, const std::exception* ex) {
  engine::LogError("{}", mumbril_lines::Error(message, ex));
  // A C++ exception carries no stack trace; its message is the nearest text.
  Call("logError", JavaReturn::Void, {Text(message), std::string(ex ? ex->what() : "")});
}

void Mumbril::PlatformAndroid::ShowAd(std::string_view tag, Callback callback) {
  CallWithCompletion("showAd", kAdCompletionCallback, {Text(tag)}, std::move(callback));
}

void Mumbril::PlatformAndroid::SetIconSize(IconSize size) {
  // Java receives the enum's number, 1 for small and 2 for large, so those values are part of the
  // interface.
  Call("setIconSize", JavaReturn::Void, {static_cast<int>(size)});
}

bool Mumbril::PlatformAndroid::CheatMode() {
  return Get<bool>(Call("isCheatMode", JavaReturn::Boolean));
}

bool Mumbril::PlatformAndroid::ScreenshotMode() {
  return Get<bool>(Call("isScreenshotMode", JavaReturn::Boolean));
}

float Mumbril::PlatformAndroid::ReadVolume(std::string_view method, float& last) {
  engine::JavaResult result = Call(method, JavaReturn::Float);
  // Only a real float replaces the stored value. After 0.4 was read once, a failing read answers
  // 0.4; before any success the answer is the field's initial 1.0.
  if (const float* volume = std::get_if<float>(&result)) last = *volume;
  return last;
}

void Mumbril::PlatformAndroid::WriteVolume(std::string_view method, float volume, float& last) {
  // Stored only when the library took it, so a later failed read does not report a volume that was
  // never set.
  if (!Failed(Call(method, JavaReturn::Void, {volume}))) last = volume;
}

float Mumbril::PlatformAndroid::GameMusicVolume() {
  return ReadVolume("getMusicVolume", lastMusicVolume_);
}

void Mumbril::PlatformAndroid::SetGameMusicVolume(float volume) {
  WriteVolume("setMusicVolume", volume, lastMusicVolume_);
}

float Mumbril::PlatformAndroid::GameSoundFxVolume() {
  return ReadVolume("getSoundFxVolume", lastSoundFxVolume_);
}

void Mumbril::PlatformAndroid::SetGameSoundFxVolume(float volume) {
  WriteVolume("setSoundFxVolume", volume, lastSoundFxVolume_);
}

void Mumbril::PlatformAndroid::RequestReview() { Call("requestReview", JavaReturn::Void); }

bool Mumbril::PlatformAndroid::RequestReviewIfRelevant() {
  // A failed call answers false, the same as no prompt shown.
  return Get<bool>(Call("requestReviewIfRelevant", JavaReturn::Boolean));
}

void Mumbril::PlatformAndroid::OpenMoreGames() { Call("openMoreGames", JavaReturn::Void); }

void Mumbril::PlatformAndroid::Share(std::string_view caption, std::string_view text,
                                     std::string_view imagePath) {
  Call("share", JavaReturn::Void, {Text(caption), Text(text), Text(imagePath)});
}

std::string Mumbril::PlatformAndroid::GetExperiment(std::string_view id, std::string_view control) {
  engine::LogInfo("Calling Android SDK to get experiment with id {} control is {}", id, control);
  std::string result =
      Get<std::string>(Call("getExperiment", JavaReturn::String, {Text(id), Text(control)}));
  engine::LogInfo("Android SDK returned value={} for experiment with id {} control is {}", result,
                  id, control);
  return result;
}

std::string Mumbril::PlatformAndroid::ProfileName() {
  return Get<std::string>(Call("getProfileName", JavaReturn::String));
}

void Mumbril::PlatformAndroid::EditProfile(Callback callback) {
  // There are no arguments of its own, so the completion proxy is the only one passed.
  CallWithCompletion("editProfile", kEditProfileCallback, {}, std::move(callback));
}
