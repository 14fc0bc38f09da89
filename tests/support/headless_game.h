// The whole game started headless over a data folder of the test's own, as a player
// would launch it; a second start over the same folder is a relaunch.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/game.h"
#include "engine/platform/headless_platform.h"

namespace test_support {

// A data folder that is removed again when the test ends.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name);
  ~TempFolder();
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

bool InMainScene(app::Game& game);

// Starts the game and steps it until the main scene stands.
std::unique_ptr<app::Game> StartHeadlessGame(const std::filesystem::path& dataDir,
                                             app::LaunchOptions options = {});

}  // namespace test_support
