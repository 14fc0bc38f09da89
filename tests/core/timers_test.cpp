/*
 * Runs the timers component in a headless engine, feeding it frames of known length and reading
 * the static clocks.
 */
#include "core/timers.h"

#include <gtest/gtest.h>

#include "support/game_engine.h"

namespace {

struct TimersTest : ::testing::Test {
  test_support::HeadlessEngine game;
  TimersTest() { game.World().CreateObject("Timers").AddComponent<Timers>(); }
};

TEST_F(TimersTest, LongFramesAreClampedAndPausingStopsOnlyTheGameClock) {
  // A frame's length shows up one frame later, so two are needed before the deltas can be read.
  game.Frames(1, 0.016);
  game.Frames(1, 0.016);
  EXPECT_NEAR(Timers::GameDT(), 0.016f, 1e-5);
  EXPECT_NEAR(Timers::UIDT(), 0.016f, 1e-5);

  game.Frames(1, 0.016);
  float before = Timers::UITime();
  game.Frames(1, 0.5);  // this frame is measured at the next one
  game.Frames(1, 0.016);
  EXPECT_FLOAT_EQ(Timers::GameDT(), Timers::kMaxDeltaSeconds);
  EXPECT_FLOAT_EQ(Timers::UIDT(), Timers::kMaxDeltaSeconds);
  // The half second counts as 0.15, after the ordinary frame of 0.016 before it.
  EXPECT_NEAR(Timers::UITime() - before, 0.016f + 0.15f, 1e-5);

  Timers::SetGameTimeScale(0);
  double gameTime = Timers::GameTime();
  game.Frames(3, 0.02);
  // At scale 0 the game delta is exactly 0, so its clock stands still while the UI delta keeps its
  // 0.02.
  EXPECT_EQ(Timers::GameDT(), 0);
  EXPECT_NEAR(Timers::UIDT(), 0.02f, 1e-5);
  EXPECT_EQ(Timers::GameTime(), gameTime);
}

}  // namespace
