/*
 * Plays one script of touches in two separately started games and requires the same world after
 * every frame. PlayScript steps a game and records a WorldFingerprint each time, and the test
 * compares the two traces in order. Each run has its own data folder, so nothing the first one
 * saves there reaches the second.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "app/game.h"
#include "app/inspection.h"
#include "support/headless_game.h"
#include "support/touches.h"

namespace {

// Folds every object's place into one number a frame, so that two runs can be
// compared frame by frame.
std::uint64_t WorldFingerprint(engine::World& world) {
  std::uint64_t hash = 1469598103934665603ull;
  auto mix = [&](float value) {
    std::uint32_t bits;
    // Takes the bits rather than a rounded value, so the smallest drift between the runs counts.
    std::memcpy(&bits, &value, sizeof bits);
    hash = (hash ^ bits) * 1099511628211ull;
  };
  // A std::function, because the visitor has to call itself; parents go before children, and the
  // order of siblings affects the hash too.
  std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& object) {
    glm::vec3 position = object.GetTransform().Position();
    mix(position.x);
    mix(position.y);
    mix(object.GetTransform().Rotation());
    mix(object.ActiveInHierarchy() ? 1.0f : 0.0f);
    for (auto& child : object.Children()) visit(*child);
  };
  for (auto& root : world.Roots()) visit(*root);
  return hash;
}

// The same touches, frame for frame: taps in the middle, then a drag across.
std::vector<std::uint64_t> PlayScript(const std::filesystem::path& folder) {
  auto game = test_support::StartHeadlessGame(folder);
  test_support::Player finger(*game);
  std::vector<std::uint64_t> trace;
  for (int frame = 0; frame < 600; ++frame) {
    if (frame % 120 == 30) finger.Down({640, 400});
    if (frame % 120 == 36) finger.Up({640, 400});
    if (frame % 120 == 60) finger.Down({400, 500});
    if (frame % 120 > 60 && frame % 120 < 70) {
      // x goes from 430 at step 61 of the round to 670 at step 69, before the finger lifts at 700.
      finger.MoveTo({400.0f + 30.0f * (frame % 120 - 60), 480});
    }
    if (frame % 120 == 70) finger.Up({700, 480});
    game->Step();
    trace.push_back(WorldFingerprint(game->GetEngine().GetWorld()));
  }
  return trace;
}

TEST(Determinism, TheSameScriptedInputGivesTheSameRunTwice) {
  test_support::TempFolder first("determinism-a"), second("determinism-b");
  std::vector<std::uint64_t> a = PlayScript(first.Path());
  std::vector<std::uint64_t> b = PlayScript(second.Path());
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t frame = 0; frame < a.size(); ++frame) {
    ASSERT_EQ(a[frame], b[frame]) << "the runs part at frame " << frame;
  }
}

}  // namespace
