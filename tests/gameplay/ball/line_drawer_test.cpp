// The player's line: under the finger in the frame it moves, as long as 12.5 units
// and no longer, thinner and bouncier the longer it is, one finger followed, and the
// previous line cleared away when the next one starts.
#include <gtest/gtest.h>

#include "core/score_manager.h"
#include "gameplay/ball/level_fixture.h"

namespace {

using play_test::LevelFixture;

// Plays finger gestures to the line drawer and measures the resulting line between its two end
// caps, which this helper reads as flat world points. Pressing, moving and releasing only queue
// events, so a test must run frames before it checks anything. Expected places are given in world
// units and turned into pixels through the camera.
glm::vec2 CapAt(const engine::Handle<engine::GameObject>& cap) {
  return glm::vec2(cap->GetTransform().Position());
}

TEST_F(LevelFixture, LineIsUnderTheFingerInTheSameFrame) {
  Press(ScreenOf({-2, 1}));
  Frames(1);
  PlayerLine& line = *drawer.currentLine();
  EXPECT_TRUE(line.IsActive());
  EXPECT_NEAR(glm::distance(CapAt(line.startAnchor), {-2, 1}), 0, 0.02f);
  // From (-2, 1) these points give lengths of about 2.2, 5.4 and 6.0, all short of 12.5, so the
  // cap has to reach the finger itself.
  for (glm::vec2 at : {glm::vec2(0, 2), glm::vec2(3, -1), glm::vec2(4, 0.5f)}) {
    Move(ScreenOf(at));
    Frames(1);
    EXPECT_NEAR(glm::distance(CapAt(line.endAnchor), at), 0, 0.02f) << at.x;
    EXPECT_NEAR(line.length(), glm::distance(glm::vec2(-2, 1), at), 0.03f);
  }
  EXPECT_TRUE(line.LineCollider()->Enabled());  // solid while it is still being drawn
}

TEST_F(LevelFixture, LengthSetsThicknessAndBounciness) {
  // Both values run straight between their ends: half of 12.5 gives (0.4 + 0.15) / 2 = 0.275 and
  // (4 + 15) / 2 = 9.5.
  const std::tuple<float, float, float> cases[] = {
      {0, 0.4f, 4}, {6.25f, 0.275f, 9.5f}, {12.5f, 0.15f, 15}};
  for (auto [length, thickness, bounciness] : cases) {
    EXPECT_NEAR(PlayerLineDrawer::ThicknessFor(length), thickness, 1e-5f);
    EXPECT_NEAR(PlayerLineDrawer::BouncinessFor(length), bounciness, 1e-5f);
  }
}

TEST_F(LevelFixture, TapMakesAShortFatLineAndCountsAsTheFirstInput) {
  Press(ScreenOf({1, 1}));
  Release(ScreenOf({1, 1}));
  Frames(2);  // down in one frame, up in the next
  EXPECT_TRUE(drawer.Drawn());
  EXPECT_NEAR(drawer.currentLine()->length(), 0, 1e-4f);
  EXPECT_NEAR(drawer.Thickness(), 0.4f, 1e-5f);
  EXPECT_NEAR(drawer.Bounciness(), 4, 1e-5f);
  EXPECT_EQ(level.firstInputs, 1);
}

TEST_F(LevelFixture, DragBeyondTheLongestLineStopsAtItInTheFingersDirection) {
  // The finger travels about 17.9 units, well past the limit, so the end cap cannot be under it.
  Drag({-8, -4}, {8, 4});
  glm::vec2 start = CapAt(drawer.currentLine()->startAnchor);
  glm::vec2 end = CapAt(drawer.currentLine()->endAnchor);
  EXPECT_NEAR(glm::distance(start, end), 12.5f, 1e-3f);
  EXPECT_NEAR(glm::dot(glm::normalize(end - start), glm::normalize(glm::vec2(16, 8))), 1, 1e-4f);
}

TEST_F(LevelFixture, FingerBackAtTheStartLeavesTheLineAsItWas) {
  Press(ScreenOf({0, 0}));
  Frames(1);
  Move(ScreenOf({3, 0}));
  Frames(1);
  // Only 0.05 from the start: the line must keep its 3 units, not collapse to a dot.
  Move(ScreenOf({0.05f, 0}));
  Frames(1);
  EXPECT_NEAR(drawer.currentLine()->length(), 3, 0.03f);
}

TEST_F(LevelFixture, NextLineShrinksAVisibleOneButLetsABounceFinish) {
  Drag({-3, 2}, {3, 2});
  PlayerLine* first = drawer.currentLine();
  Press(ScreenOf({-3, -2}));
  Frames(1);
  EXPECT_TRUE(first->Disappearing());
  EXPECT_FALSE(first->LineCollider()->Enabled());  // one solid line at a time
  Frames(30);
  EXPECT_FALSE(first->IsActive());
  Release(ScreenOf({-3, -2}));
  Frames(1);

  Drag({-3, -2}, {3, -2});
  PlayerLine* bounced = drawer.currentLine();
  Launch({0, 0}, {0, -5}, 0);
  // Two units at 5 a second take at most 24 frames, so 30 is enough; stopping at the first
  // animated frame leaves the bounce unfinished for the next press.
  for (int i = 0; i < 30 && !bounced->BounceAnimating(); ++i) Frames(1);
  ASSERT_TRUE(bounced->BounceAnimating());
  Press(ScreenOf({2, 4}));
  Frames(1);
  EXPECT_TRUE(bounced->BounceAnimating());
  EXPECT_FALSE(bounced->Disappearing());
}

TEST_F(LevelFixture, PausedGameNeverLetsTheLockRunOut) {
  level.PauseGame(true);
  Frames(60);
  Press(ScreenOf({0, 0}));
  Frames(2);
  // Either no line at all or an inactive one will do, so the pointer is tested first.
  EXPECT_FALSE(drawer.currentLine() && drawer.currentLine()->IsActive());
  EXPECT_GT(drawer.LockedTime(), 0);
}

TEST_F(LevelFixture, SecondFingerDoesNotDisturbTheLine) {
  Press(ScreenOf({-2, 0}), 0);
  Frames(1);
  Move(ScreenOf({2, 0}), 0);
  Press(ScreenOf({5, 5}), 1);
  Frames(1);
  // The second finger goes far from (2, 0), so an end cap that followed it would show at once.
  Move(ScreenOf({-5, -5}), 1);
  Frames(1);
  EXPECT_NEAR(glm::distance(CapAt(drawer.currentLine()->endAnchor), {2, 0}), 0, 0.02f);
}

TEST_F(LevelFixture, UsedUpBouncesStopTheLineWhereItIs) {
  level.SetGameType(GameType::MinimumBounces);
  level.SetLevelName("The Shining");  // four bounces allowed
  Press(ScreenOf({-2, 0}));
  Frames(1);
  Move(ScreenOf({1, 0}));
  Frames(1);
  PlayerLine* line = drawer.currentLine();
  // Spends the whole allowance in mid-drag, while the line runs from -2 to 1.
  for (int i = 0; i < 4; ++i) ScoreManager::BallBounced();
  Move(ScreenOf({3, 3}));
  Frames(1);
  EXPECT_FALSE(drawer.CanDraw());
  EXPECT_NEAR(line->length(), 3, 0.03f);  // as it was when the last bounce was spent
  Release(ScreenOf({3, 3}));
  Frames(1);
  Press(ScreenOf({0, -3}));
  Frames(1);
  // The same pointer means the new press started no line.
  EXPECT_EQ(drawer.currentLine(), line);
}

}  // namespace
