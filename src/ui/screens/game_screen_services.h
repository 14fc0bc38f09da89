// What the screens around a run ask of services that live elsewhere: the run's
// GIF recorder and its two previews (on the pause overlay and the game-end
// screen), the maker's tracker, and the link opener. The main scene binds them
// when it is made; each unbound one does nothing, so a screen works without them.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

struct GameScreenServices {
  // The recorder of the run's last seconds.
  std::function<void()> flushRecording;  // forget what was recorded
  std::function<void()> startRecording;
  std::function<void()> pauseRecording;
  // The GIF preview of a screen: whether it has one, then play or stop it.
  std::function<bool()> hasPausePreview;
  std::function<void()> playPausePreview;
  std::function<void()> stopPausePreview;
  std::function<bool()> hasEndPreview;
  std::function<void()> playEndPreview;
  std::function<void()> stopEndPreview;
  // One counter of the finished run for the maker's tracker, without a completion.
  std::function<void(std::string_view counter, std::int64_t value)> sendTrackerData;
  // Opens an outside page and logs that it did.
  std::function<void(std::string_view url)> openExternalUrl;

  static const GameScreenServices& Get();
  static void Set(GameScreenServices services);
};

// Runs a hook when it is bound.
template <typename Hook, typename... Args>
void CallIfBound(const Hook& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}
