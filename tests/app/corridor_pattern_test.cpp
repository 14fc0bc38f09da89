// The corridor as a player sees it: the backdrop's pattern fills the inside of the
// track right up to its walls, and none of it shows outside them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "../engine/graphics/leak_check_pause.h"
#include "app/game.h"
#include "engine/graphics/graphics_system.h"
#include "engine/graphics/image.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/window.h"
#include "support/headless_game.h"

namespace {

constexpr glm::ivec2 kSize{1334, 750};

struct Rgb {
  int r, g, b;
  bool operator<(const Rgb& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
  bool Near(const Rgb& o, int slack) const {
    return std::abs(r - o.r) <= slack && std::abs(g - o.g) <= slack && std::abs(b - o.b) <= slack;
  }
};

Rgb At(const engine::Image& image, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * image.size.x + x) * 4;
  return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

// The Normal theme's colours of the world outside the corridor and of its walls.
constexpr Rgb kOutside{0x03, 0x21, 0x44};
constexpr Rgb kWall{0xFD, 0x1D, 0xA1};

std::optional<engine::Image> FirstFrameOf(const std::string& level, std::string& error) {
  test_support::TempFolder folder("corridor-" + level);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  app::Game::Setup setup;
  setup.options.dataDir = folder.Path().string();
  setup.options.windowSize = kSize;
  setup.options.level = level;
  setup.platform = std::make_unique<engine::HeadlessPlatform>(kSize);
  engine::WindowOptions window;
  window.size = kSize;
  window.paceFrames = false;
  window.vsync = false;
  // The GL driver keeps blocks from the shaders it compiles at the first frames; the
  // game's own leaks are checked by the tests that run it without drawing.
  engine::testing::LeakCheckPause pause;
  setup.offscreen = engine::Window::Open(window, error);
  if (!setup.offscreen) return std::nullopt;
  auto game = app::Game::Start(std::move(setup), error);
  if (!game || !game->Graphics()) return std::nullopt;
  for (int i = 0; i < 60; ++i) game->Step();
  std::optional<engine::Image> frame;
  game->Graphics()->CaptureNextFrame([&](const engine::Image& image) { frame = image; });
  game->Step();
  return frame;
}

// Down each of a few columns of a flat stretch of track: outside, wall, pattern,
// wall, outside. Inside there is no outside colour at all and more than one shade.
TEST(CorridorPattern, FillsTheCorridorToItsWallsAndNothingBeyondThem) {
  std::string error;
  std::optional<engine::Image> frame = FirstFrameOf("LearnToBounce", error);
  ASSERT_TRUE(frame) << error;
  for (int x : {700, 900, 1100, 1300}) {
    SCOPED_TRACE(x);
    int top = -1, bottom = -1;
    for (int y = 0; y < kSize.y; ++y) {
      if (!At(*frame, x, y).Near(kWall, 40)) continue;
      if (top < 0) top = y;
      bottom = y;
    }
    ASSERT_GT(top, 20);
    ASSERT_LT(bottom, kSize.y - 20);
    EXPECT_TRUE(At(*frame, x, top - 8).Near(kOutside, 2));
    EXPECT_TRUE(At(*frame, x, bottom + 8).Near(kOutside, 2));
    std::set<Rgb> shades;
    int firstInside = top, lastInside = bottom;
    while (At(*frame, x, firstInside).Near(kWall, 120)) ++firstInside;
    while (At(*frame, x, lastInside).Near(kWall, 120)) --lastInside;
    for (int y = firstInside + 2; y <= lastInside - 2; ++y) {
      const Rgb c = At(*frame, x, y);
      EXPECT_FALSE(c.Near(kOutside, 2)) << "the outside shows through at y " << y;
      shades.insert(c);
    }
    EXPECT_GT(shades.size(), 2u) << "the corridor is flat: no pattern";
  }
}

}  // namespace
