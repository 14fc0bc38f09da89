// One run of the game: the data folder, the engine with its systems and the two
// scenes, over whatever platform it is given. The game itself, the lab and the
// journey tests all start it the same way, so they all run the very same game.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/game_config.h"
#include "app/launch_options.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/scene/engine.h"

namespace engine {
class Renderer;
class GraphicsSystem;
}  // namespace engine

namespace app {

class Game {
 public:
  struct Setup {
    LaunchOptions options;
    std::unique_ptr<engine::Platform> platform;
    // A window to draw into when the platform has none of its own (the lab's
    // pictures); none with a headless platform means the game runs without drawing.
    std::unique_ptr<engine::Window> offscreen;
    engine::Window* window = nullptr;  // the window that `platform` draws into, if any
    // The settings, when already read by ReadSettings; Start reads them otherwise.
    std::optional<GameConfig> config;
  };

  // The settings the game runs on, checked against the progress saved in the data
  // folder, which is read and left as it is; none and an error line when the game must
  // not start with them.
  static std::optional<GameConfig> ReadSettings(const LaunchOptions& options, std::string& error);

  // Fills in the platform (and the window, if any) of a setup; false and an error line
  // when it can't.
  using PlatformOpener = std::function<bool(Setup& setup, std::string& error)>;
  // Reads the settings first and opens the platform only once they pass, so that a
  // bad settings file or key never flashes a window; then starts the game.
  static std::unique_ptr<Game> Launch(const LaunchOptions& options, const PlatformOpener& open,
                                      std::string& error);

  // Starts the game up to its first frame; none and an error line when it can't.
  static std::unique_ptr<Game> Start(Setup setup, std::string& error);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  engine::Engine& GetEngine() { return *engine_; }
  engine::GraphicsSystem* Graphics() { return graphics_; }
  const LaunchOptions& Options() const { return options_; }
  bool Drawing() const { return graphics_ != nullptr; }

  // Frames until the game quits; the exit code.
  int Run() { return engine_->Run(); }
  // One frame, then the platform's wait (a headless platform just moves its clock).
  void Step();

 private:
  Game() = default;

  LaunchOptions options_;
  std::unique_ptr<engine::DataFolder> dataFolder_;
  std::unique_ptr<engine::Window> offscreen_;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<engine::Engine> engine_;
  engine::GraphicsSystem* graphics_ = nullptr;
};

// The names of the two scenes' indexes.
enum SceneIndex { kLoaderScene = 0, kMainScene = 1 };

}  // namespace app
