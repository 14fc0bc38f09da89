// quibbly: the game in a desktop window, where the mouse is a finger and Escape is
// the back key.
#include <cstdio>

#include "app/game.h"
#include "app/launch_options.h"
#include "app/quit_signals.h"
#include "app/window_icon.h"
#include "engine/platform/command_line.h"
#include "engine/platform/sdl_platform.h"

// Exits with 2 for options it can't accept and 1 for a game that can't start; otherwise the game's
// own exit code is returned.
int main(int argc, char** argv) {
  app::LaunchOptions options;
  app::LaunchOptionTexts texts;
  engine::CommandLine cli("quibbly", "Quibbly: draw a line, bounce the ball, reach the finish.");
  cli.SetVersion(QUIBBLY_VERSION);
  app::AddLaunchOptions(cli, options, texts);
  // A value here means the run ends at once with that code.
  if (auto exit = cli.Parse(argc, argv)) return *exit;
  if (auto error = app::FinishLaunchOptions(options, texts)) {
    std::fprintf(stderr, "quibbly: %s\n", error->c_str());
    return 2;
  }

  auto openWindow = [](app::Game::Setup& setup, std::string& error) {
    engine::WindowOptions window;
    window.size = setup.options.windowSize;
    window.fullscreen = setup.options.fullscreen;
    auto platform = engine::SdlPlatform::Open(window, error);
    if (!platform) return false;
    app::ShowWindowIcon(platform->GetWindow());
    // Taken before the platform is moved away. The window stays where it is, since the move only
    // hands over ownership.
    setup.window = &platform->GetWindow();
    setup.platform = std::move(platform);
    return true;
  };
  std::string error;
  auto game = app::Game::Launch(options, openWindow, error);
  if (!game) {
    std::fprintf(stderr, "quibbly: %s\n", error.c_str());
    return 1;
  }
  // Installed once the game has started, so a signal during start-up still has its default effect.
  app::InstallQuitSignals();
  return game->Run();
}
