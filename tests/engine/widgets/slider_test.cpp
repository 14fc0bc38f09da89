/*
 * Moves a slider by touch and from code, and checks its value, the width of its fill and what its
 * listener hears.
 */
#include "engine/widgets/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "widget_fixture.h"

namespace {

struct SliderTest : widget_test::WidgetFixture {
  engine::ui::RectTransform& track = Panel("Volume", {0, 0}, {400, 40});
  engine::ui::RectTransform& fill = Panel("Fill", {0, 0}, {0, 0}, &track.Object());
  engine::ui::Slider& slider = track.Object().AddComponent<engine::ui::Slider>();
  std::vector<float> heard;

  SliderTest() {
    slider.SetFillRect(&fill);
    slider.OnValueChanged().AddListener([this](float value) { heard.push_back(value); });
  }
};

TEST_F(SliderTest, FollowsTheFingerInWholeNumbersAndStretchesItsFill) {
  slider.SetRange(0, 10);
  slider.SetWholeNumbers(true);
  // The track runs from -200 to 200, so a touch at 0.33 of it means 3.3 on the 0 to 10 range,
  // rounded to 3.
  Down({-200 + 400 * 0.33f, 0});
  EXPECT_EQ(slider.Value(), 3);
  MoveTo({-200 + 400 * 0.76f, 0});  // past the drag threshold: a drag of the slider itself
  EXPECT_EQ(slider.Value(), 8);
  // Far beyond the track's right end at 200, so the value is held at the maximum.
  MoveTo({900, 0});
  EXPECT_EQ(slider.Value(), 10);
  EXPECT_EQ(heard, (std::vector<float>{3, 8, 10}));
  EXPECT_EQ(fill.Rect().Size().x, 400);

  slider.SetValueWithoutNotify(5);
  EXPECT_EQ(fill.Rect().Size().x, 200);
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresTheFinger) {
  slider.SetValue(0.25f);
  slider.SetInteractable(false);
  // 350 units along a track of 400: a slider that listened would go to 0.875 of its range.
  Down({150, 0});
  EXPECT_EQ(slider.Value(), 0.25f);
}

}  // namespace
