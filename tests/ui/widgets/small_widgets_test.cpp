/*
 * Checks three small widgets by calling them directly, with no touches and no frames: the scroll
 * arrows, the slider's value label and the button sound. Built makes each one and lets the test
 * connect its parts before it wakes; the test then passes in a value or fires the click and reads
 * the arrow, the text or the count of sounds.
 */
#include "ui/widgets/small_widgets.h"

#include <gtest/gtest.h>

#include "../screen_fixture.h"
#include "content/d_audio_set.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/text.h"

namespace {

struct SmallWidgetsTest : ui_test::ScreenFixture {
  template <typename T>
  T& Built(const std::function<void(engine::GameObject&, T&)>& set) {
    // The callback receives both the object and the widget, so a test can add further components
    // as well as set the widget's fields.
    T* made = nullptr;
    world.Instantiate({"Widget",
                       [&](engine::GameObject& root) {
                         root.AddComponent<engine::ui::RectTransform>();
                         made = &root.AddComponent<T>();
                         set(root, *made);
                       }},
                      ui);
    return *made;
  }
};

TEST_F(SmallWidgetsTest, ScrollArrowsShowWhileTheListIsMoreThanATenthFromThatEnd) {
  engine::ui::Image* left = &world.CreateObject("Left", ui).AddComponent<engine::ui::Image>();
  engine::ui::Image* right = &world.CreateObject("Right", ui).AddComponent<engine::ui::Image>();
  auto& arrows = Built<ScrollRectCanScrollArrows>([&](engine::GameObject&, auto& a) {
    a.leftArrow = engine::Handle<engine::ui::Image>(left);
    a.rightArrow = engine::Handle<engine::ui::Image>(right);
  });
  struct Case {
    float x;
    bool left, right;
  };
  // The limits themselves count as the end: at 0.1 the left arrow is already hidden, and at 0.9
  // the right one is. The step from 0.9 to 0.0 makes both arrows change at once.
  for (const Case& c : {Case{0.1f, false, true}, Case{0.5f, true, true}, Case{0.9f, true, false},
                        Case{0.0f, false, true}}) {
    SCOPED_TRACE(c.x);
    arrows.ScrollRectChanged({c.x, 0.7f});
    EXPECT_EQ(left->Enabled(), c.left);
    EXPECT_EQ(right->Enabled(), c.right);
  }
}

TEST_F(SmallWidgetsTest, ASliderShowsTwoDecimalsOrAWholeNumber) {
  auto* label = &world.CreateObject("Value", ui).AddComponent<engine::ui::Text>();
  auto& slider = Built<ValueDisplaySlider>([&](engine::GameObject&, auto& s) {
    s.valueDisplay = engine::Handle<engine::ui::Text>(label);
  });
  slider.DisplayValueChanged(0.456f);
  // Rounded, not cut off: 0.456 would otherwise read 0.45.
  EXPECT_EQ(label->GetText(), "0.46");
  // Takes effect with the next value shown, which then reads "3" and not "3.00".
  slider.SetWholeNumbers(true);
  slider.DisplayValueChanged(3);
  EXPECT_EQ(label->GetText(), "3");
}

TEST_F(SmallWidgetsTest, AButtonSoundsItsSetOnEachClickAndNothingWithoutOne) {
  int played = 0;
  DAudioSet::SetSoundOutput([&](int, float) { ++played; });
  for (const char* id : {"UI_Positive", ""}) {
    SCOPED_TRACE(id);
    played = 0;
    auto& sound = Built<ButtonSoundElement>([&](engine::GameObject& root, auto& s) {
      s.soundID = id;
      // Added after the sound element but still inside the callback, so the button is there when
      // the element wakes and can listen for its clicks.
      root.AddComponent<engine::ui::Button>();
    });
    sound.Object().GetComponent<engine::ui::Button>()->OnClick().Invoke();
    EXPECT_EQ(played, *id ? 1 : 0);
  }
  // The output is shared by the whole program and refers to the local `played`, so it is taken out
  // before the test ends.
  DAudioSet::SetSoundOutput(nullptr);
}

}  // namespace
