// The resume countdown: which digit each text holds, how it arrives and leaves,
// and that a new countdown always starts again at "3".
#include "ui/screens/unpause_timer.h"

#include <gtest/gtest.h>

#include "engine/platform/headless_platform.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace {

struct Countdown : ::testing::Test {
  engine::Engine engine{std::make_unique<engine::HeadlessPlatform>()};
  engine::GameObject& canvas = MakeCanvas();
  engine::GameObject& object = canvas.CreateChild("UnpauseTimer");
  engine::ui::Image& panel = object.AddComponent<engine::ui::Image>();
  engine::ui::Text& timer1 = object.CreateChild("Timer1").AddComponent<engine::ui::Text>();
  engine::ui::Text& timer2 = object.CreateChild("Timer2").AddComponent<engine::ui::Text>();
  UnpauseTimer& countdown = MakeCountdown();

  engine::GameObject& MakeCanvas() {
    engine::GameObject& root = engine.GetWorld().CreateObject("UI");
    root.AddComponent<engine::ui::Canvas>();
    return root;
  }
  UnpauseTimer& MakeCountdown() {
    panel.SetColor({0.1f, 0.2f, 0.3f, 0});
    timer1.SetColor({1, 0.5f, 0.25f, 1});
    object.SetActive(false);
    auto& made = object.AddComponent<UnpauseTimer>();
    made.panel = &panel;
    made.timer1 = &timer1;
    made.timer2 = &timer2;
    object.SetActive(true);
    return made;
  }
  static float Scale(const engine::ui::Text& text) {
    return text.Object().GetTransform().LocalScale().x;
  }
};

TEST_F(Countdown, CountsThreeTwoOneWithEachDigitShrinkingIntoPlace) {
  struct Case {
    float secondsLeft;
    const char* text1;
    const char* text2;
    bool evenCounts;  // "2" (on the second text) is the arriving digit
  };
  const Case cases[] = {{2.99f, "3", "", false}, {1.99f, "3", "2", true}, {0.99f, "1", "2", false}};
  for (const Case& c : cases) {
    countdown.UpdatePauseTimer(c.secondsLeft);
    SCOPED_TRACE(c.secondsLeft);
    EXPECT_EQ(timer1.GetText(), c.text1);
    EXPECT_EQ(timer2.GetText(), c.text2);
    const engine::ui::Text& arriving = c.evenCounts ? timer2 : timer1;
    // 0.01 s into its second: nearly double size and nearly transparent.
    EXPECT_NEAR(Scale(arriving), 2, 0.1f);
    EXPECT_LT(arriving.Color().a, 0.1f);
    EXPECT_FLOAT_EQ(arriving.Color().r, 1);  // the digits keep their own colour
  }
  // At the end of the arrival the digit is at rest and opaque; the other one gone.
  countdown.UpdatePauseTimer(0.6f);
  EXPECT_NEAR(Scale(timer1), 1, 1e-4f);
  EXPECT_NEAR(timer1.Color().a, 1, 1e-4f);
  EXPECT_NEAR(Scale(timer2), 0, 1e-4f);
  EXPECT_NEAR(timer2.Color().a, 0, 1e-4f);
}

TEST_F(Countdown, FadesItsPanelToHalfDuringTheThreeOnly) {
  countdown.UpdatePauseTimer(2.99f);
  countdown.UpdatePauseTimer(2.5f);
  EXPECT_NEAR(panel.Color().a, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(panel.Color().b, 0.3f);
  countdown.UpdatePauseTimer(1.99f);  // "2": the panel keeps what it has
  EXPECT_NEAR(panel.Color().a, 0.5f, 1e-4f);
}

TEST_F(Countdown, StartsAgainAtThreeWhenResumedAfterAPauseMidway) {
  countdown.UpdatePauseTimer(2.99f);
  countdown.UpdatePauseTimer(1.5f);
  ASSERT_EQ(countdown.TimeVal(), 2);
  countdown.UpdatePauseTimer(-1);  // a paused level stops feeding it: nothing moves
  EXPECT_EQ(timer2.GetText(), "2");

  object.SetActive(false);
  object.SetActive(true);
  countdown.UpdatePauseTimer(2.98f);
  EXPECT_EQ(countdown.TimeVal(), 3);
  EXPECT_EQ(timer1.GetText(), "3");
  EXPECT_EQ(timer2.GetText(), "");
}

}  // namespace
