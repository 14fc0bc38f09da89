#include "support/headless_game.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace test_support {

TempFolder::TempFolder(const std::string& name)
    : path_(std::filesystem::temp_directory_path() /
            ("quibbly-" + name + "-" + std::to_string(::getpid()))) {
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() { std::filesystem::remove_all(path_); }

bool InMainScene(app::Game& game) {
  return game.GetEngine().GetWorld().CurrentScene() == app::kMainScene;
}

std::unique_ptr<app::Game> StartHeadlessGame(const std::filesystem::path& dataDir,
                                             app::LaunchOptions options) {
  options.dataDir = dataDir.string();
  app::Game::Setup setup;
  setup.options = options;
  setup.platform = std::make_unique<engine::HeadlessPlatform>();
  std::string error;
  auto game = app::Game::Start(std::move(setup), error);
  EXPECT_TRUE(game) << error;
  // The loader scene hands over to the main scene after its first frame; a test
  // starts where a player would, in the main scene.
  for (int frame = 0; game && frame < 10 && !InMainScene(*game); ++frame) game->Step();
  EXPECT_TRUE(game && InMainScene(*game));
  return game;
}

}  // namespace test_support
