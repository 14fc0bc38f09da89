// What the screens around a run ask of services that live elsewhere: the run's
// GIF recorder and its two previews (on the pause overlay and the game-end
// screen), the maker's tracker, and the link opener. Start-up and the main scene
// bind every call.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/hook.h"

struct GameScreenServices {
  // The recorder of the run's last seconds.
  engine::Hook<void()> flushRecording{
      "GameScreenServices.flushRecording"};  // forget what was recorded
  engine::Hook<void()> startRecording{"GameScreenServices.startRecording"};
  engine::Hook<void()> pauseRecording{"GameScreenServices.pauseRecording"};
  // The GIF preview of a screen: whether it has one, then play or stop it.
  engine::Hook<bool()> hasPausePreview{"GameScreenServices.hasPausePreview"};
  engine::Hook<void()> playPausePreview{"GameScreenServices.playPausePreview"};
  engine::Hook<void()> stopPausePreview{"GameScreenServices.stopPausePreview"};
  engine::Hook<bool()> hasEndPreview{"GameScreenServices.hasEndPreview"};
  engine::Hook<void()> playEndPreview{"GameScreenServices.playEndPreview"};
  engine::Hook<void()> stopEndPreview{"GameScreenServices.stopEndPreview"};
  // One counter of the finished run for the maker's tracker, without a completion.
  engine::Hook<void(std::string_view counter, std::int64_t value)> sendTrackerData{
      "GameScreenServices.sendTrackerData"};
  // Opens an outside page and logs that it did.
  engine::Hook<void(std::string_view url)> openExternalUrl{"GameScreenServices.openExternalUrl"};

  // Every call above, for the check that start-up binds them all.
  std::vector<engine::HookState> Calls() const;

  static const GameScreenServices& Get();
  static void Set(GameScreenServices services);
};
