// What the GIF overlay and the recording switch need to know of the run under way.
// The level lives in a later layer, so it hands this over through a source it installs.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/hook.h"

struct GifRunInfo {
  std::string gameType;  // the mode's name: "SetLevel", "Marathon", "Switching", ...
  std::string levelName;
  int levelNumber = -1;
  int deaths = 0;            // the level's stored death count for its mode
  int switchingBounces = 0;  // the switching run's scoring bounces

  using Source = std::function<std::optional<GifRunInfo>()>;
  // None, or a source that answers none, means no level is loaded.
  static void SetSource(Source source);
  static engine::HookState SourceCall();
  static std::optional<GifRunInfo> Current();
};
