// What the game was started with: the command line of `quibbly` (and the options
// that `quibbly-lab` shares with it).
#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace engine {
class CommandLine;
}

namespace app {

// What the game is told it runs on; it changes which publisher stand-in is used.
enum class TargetPlatform { Android, Ios, Desktop, Editor };

struct LaunchOptions {
  std::string dataDir;       // saved progress and GIFs
  std::string settingsFile;  // JSON laid over assets/settings.json; empty for none
  glm::ivec2 windowSize{1280, 720};
  bool fullscreen = false;
  TargetPlatform platform = TargetPlatform::Android;
  std::string level;  // one level on its own, for whoever is making it
};

// The options as typed, before they are checked.
struct LaunchOptionTexts {
  std::string size;
  std::string platform = "android";
};

// Adds the game's options to a command line.
void AddLaunchOptions(engine::CommandLine& cli, LaunchOptions& options, LaunchOptionTexts& texts);
// Checks what was typed and fills in defaults; returns an error line, or nothing.
std::optional<std::string> FinishLaunchOptions(LaunchOptions& options,
                                               const LaunchOptionTexts& texts);

// $XDG_DATA_HOME/quibbly, else ~/.local/share/quibbly.
std::string DefaultDataDir();
std::string PlatformName(TargetPlatform platform);

}  // namespace app
