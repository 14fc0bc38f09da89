// The lab's launch options reach the game: a seed makes its random draws repeat, and
// a window size holds for the cameras even when nothing is drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/graphics/camera.h"
#include "engine/scene/random.h"
#include "tools/lab/lab_game.h"

namespace {

constexpr int kFrames = 30;  // the main scene and its camera stand

struct Seen {
  glm::ivec2 pixels{0};
  float draw = -1;
};

Seen Launch(std::optional<long long> seed, glm::ivec2 size) {
  std::filesystem::path data = std::filesystem::temp_directory_path() / "quibbly-lab-launch";
  std::filesystem::remove_all(data);
  lab::LabOptions options;
  options.game.dataDir = data.string();
  options.game.windowSize = size;
  options.seed = seed;
  options.pictures = false;
  std::string error;
  Seen seen;
  {
    auto game = lab::LabGame::Start(options, error);
    EXPECT_TRUE(game) << error;
    if (!game) return seen;
    seen.draw = engine::Random::Value();
    game->Frames(kFrames);
    if (engine::Camera* camera = engine::Camera::Main()) seen.pixels = camera->PixelSize();
  }
  std::filesystem::remove_all(data);
  return seen;
}

TEST(LabLaunch, TheSeedAndTheWindowSizeReachTheGameWithoutDrawing) {
  const glm::ivec2 phone{1334, 750};
  Seen first = Launch(7, phone);
  EXPECT_EQ(first.pixels, phone);
  EXPECT_EQ(Launch(7, {800, 600}).draw, first.draw);
  EXPECT_NE(Launch(8, phone).draw, first.draw);
}

}  // namespace
