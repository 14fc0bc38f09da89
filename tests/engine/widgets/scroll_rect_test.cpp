#include "engine/widgets/scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "widget_fixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A horizontal line of levels: a 600-unit view over 2000 units of content that starts
// at the view's left edge (content x = -300 shows the start, -1700 the end).
struct ScrollTest : widget_test::WidgetFixture {
  engine::ui::RectTransform& view = Panel("Scroll", {0, 0}, {600, 300});
  engine::ui::RectTransform& content = Panel("Content", {0, 0}, {2000, 300}, &view.Object());
  engine::ui::ScrollRect& scroll = view.Object().AddComponent<engine::ui::ScrollRect>();

  ScrollTest() {
    scroll.SetContent(&content);
    scroll.SetVertical(false);
    content.SetPivot({0, 0.5f});
    content.SetAnchoredPosition({-300, 0});
  }
  float X() const { return content.AnchoredPosition().x; }
};

TEST_F(ScrollTest, LetGoWhileMovingGlidesSlowingDownThenStops) {
  content.SetAnchoredPosition({-800, 0});
  scroll.SetVelocity({-1500, 0});
  float lastSpeed = 1500, lastX = X();
  int frames = 0;
  while (scroll.Velocity().x != 0 && frames < 600) {
    scroll.Step(kFrame);
    float speed = std::abs(scroll.Velocity().x);
    if (speed > 0) {
      EXPECT_LT(speed, lastSpeed);
    }
    EXPECT_LE(X(), lastX) << "keeps moving the way it was flung";
    lastSpeed = speed;
    lastX = X();
    ++frames;
  }
  EXPECT_LT(frames, 600) << "never came to rest";
  EXPECT_LT(X(), -1000);
  scroll.Step(kFrame);
  EXPECT_EQ(X(), lastX);
}

TEST_F(ScrollTest, AFlickOfTheFingerKeepsTheListGoingAfterItLifts) {
  Down({200, 0});
  for (int step = 1; step <= 6; ++step) {
    MoveTo({200 - 40.0f * step, 0});
    scroll.Step(kFrame);
  }
  Up({-40, 0});
  Frame();
  float lifted = X();
  EXPECT_LT(scroll.Velocity().x, -500);
  scroll.Step(kFrame);
  EXPECT_LT(X(), lifted);

  Down({0, 0});  // a finger on the gliding list stops it
  EXPECT_EQ(scroll.Velocity().x, 0);
}

TEST_F(ScrollTest, PulledPastTheStartItSpringsBackWithoutOvershooting) {
  content.SetAnchoredPosition({-150, 0});  // 150 units of gap on the left
  for (int frame = 0; frame < 60; ++frame) {
    scroll.Step(kFrame);
    EXPECT_GE(X(), -300.001f);
  }
  EXPECT_NEAR(X(), -300, 0.5f);
}

TEST_F(ScrollTest, DraggingPastTheEndStretchesLessThanTheFinger) {
  Down({0, 0});
  MoveTo({300, 0});  // 300 units right, from the start: all of it past the end
  EXPECT_GT(X(), -300);
  EXPECT_LT(X(), -100);
}

TEST_F(ScrollTest, TheWheelScrollsAndStopsAtTheEnds) {
  Wheel({0, 0}, -2);  // toward the player: on through the list
  EXPECT_FLOAT_EQ(X(), -300 - 2 * engine::ui::ScrollRect::kDefaultWheelUnits);
  Wheel({0, 0}, 50);
  EXPECT_FLOAT_EQ(X(), -300);
  Wheel({0, 200}, -2);  // outside the view
  EXPECT_FLOAT_EQ(X(), -300);
}

TEST_F(ScrollTest, AnnouncesTheNormalisedPositionWhenTheContentMoves) {
  std::vector<float> heard;
  scroll.OnValueChanged().AddListener([&](glm::vec2 position) { heard.push_back(position.x); });
  scroll.Step(kFrame);
  content.SetAnchoredPosition({-1000, 0});
  scroll.Step(kFrame);
  scroll.Step(kFrame);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_FLOAT_EQ(heard[0], 0);
  EXPECT_FLOAT_EQ(heard[1], 0.5f);
}

}  // namespace
