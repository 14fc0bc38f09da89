/*
 * Turns the command line into LaunchOptions in two steps. AddLaunchOptions ties each option to a
 * variable, the caller parses, and FinishLaunchOptions then converts and checks what was typed.
 * Size and platform pass through LaunchOptionTexts because they need converting; the others land
 * in the options directly.
 */
#include "app/launch_options.h"

#include "engine/platform/command_line.h"

#include <charconv>
#include <cstdlib>

namespace app {
namespace {

// Read in both directions: name to platform when checking options, platform to name in
// PlatformName.
struct PlatformNameRow {
  const char* name;
  TargetPlatform platform;
};
constexpr PlatformNameRow kPlatformNames[] = {
    {"android", TargetPlatform::Android},
    {"ios", TargetPlatform::Ios},
    {"desktop", TargetPlatform::Desktop},
    {"editor", TargetPlatform::Editor},
};

// "1280x720" to its two numbers; nothing else is accepted.
bool ParseSize(const std::string& text, glm::ivec2& size) {
  std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const char* begin = text.data();
  const char* end = begin + text.size();
  // Each number must fill its side of the x: "12a0x720" stops at the "a" and fails, and "1280x"
  // has no height to read. A minus sign does parse; FinishLaunchOptions turns such sizes down as
  // too small.
  auto width = std::from_chars(begin, begin + x, size.x);
  auto height = std::from_chars(begin + x + 1, end, size.y);
  return width.ec == std::errc() && width.ptr == begin + x && height.ec == std::errc() &&
         height.ptr == end && size.x <= 16384 && size.y <= 16384;
}

}  // namespace

// Both structs must outlive the parsing, which writes into them. The defaults given here as text
// are also set in the structs' initialisers, so change the two together.
void AddLaunchOptions(engine::CommandLine& cli, LaunchOptions& options, LaunchOptionTexts& texts) {
  cli.AddOption("--data-dir", options.dataDir, "Saved progress and GIFs", "$XDG_DATA_HOME/quibbly");
  cli.AddOption("--settings", options.settingsFile, "JSON laid over assets/settings.json");
  cli.AddOption("--size", texts.size, "Window size, as WxH", "1280x720");
  cli.AddFlag("--fullscreen", options.fullscreen, "Fill the screen");
  cli.AddOption("--platform", texts.platform,
                "What the game is told it runs on: android, ios, desktop or editor", "android");
  cli.AddOption("--level", options.level, "One level on its own, without menus or records");
}

std::optional<std::string> FinishLaunchOptions(LaunchOptions& options,
                                               const LaunchOptionTexts& texts) {
  // No typed size keeps the default already in windowSize.
  if (!texts.size.empty()) {
    if (!ParseSize(texts.size, options.windowSize)) {
      return "--size takes WIDTHxHEIGHT, such as 1280x720, not \"" + texts.size + "\"";
    }
    // 160x120 itself is accepted.
    if (options.windowSize.x < 160 || options.windowSize.y < 120) {
      return "--size " + texts.size + " is too small to play in";
    }
  }
  bool known = false;
  for (const auto& row : kPlatformNames) {
    if (texts.platform == row.name) {
      options.platform = row.platform;
      known = true;
    }
  }
  if (!known) {
    return "--platform takes android, ios, desktop or editor, not \"" + texts.platform + "\"";
  }
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  return std::nullopt;
}

std::string DefaultDataDir() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::string(xdg) + "/quibbly";
  }
  const char* home = std::getenv("HOME");
  // Without HOME the path starts at ".", the working directory.
  return std::string(home && *home ? home : ".") + "/.local/share/quibbly";
}

std::string PlatformName(TargetPlatform platform) {
  for (const auto& row : kPlatformNames) {
    if (row.platform == platform) return row.name;
  }
  return "android";
}

}  // namespace app
