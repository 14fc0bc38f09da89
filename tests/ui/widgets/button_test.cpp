/*
 * Drives the button kinds with simulated touches and frames, and checks their clicks, squash,
 * countdown and entrance. Each test builds its buttons on the home screen first and then calls
 * OpenHome, so that touches come only once the screen has settled. Tap and Finger work in canvas
 * units from the centre, where the buttons stand, and clicks add up in the fixture's one counter.
 * Stopping game time separates two clocks: the squash has to go on while the countdown has to
 * wait.
 */
#include "ui/widgets/ui_button.h"

#include <gtest/gtest.h>

#include "../screen_fixture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "ui/widgets/shrink_button.h"

namespace {

using engine::InputEvent;
using ui_test::TestScreen;

struct ButtonTest : ui_test::ScreenFixture {
  TestScreen& home = Screen("Home", UIMenus::Home);
  int clicks = 0;

  // A 100-unit square button at the canvas's centre with the feel F.
  template <typename F>
  F& MakeButton(engine::GameObject& parent) {
    // The feel is added last, when the rect, image and button it works with are already on the
    // object. Every button made here adds to the same `clicks`.
    F* made = nullptr;
    world.Instantiate(
        {"OnClickPlay",
         [&](engine::GameObject& root) {
           root.AddComponent<engine::ui::RectTransform>().SetSizeDelta({100, 100});
           root.AddComponent<engine::ui::Image>();
           root.AddComponent<engine::ui::Button>().OnClick().AddListener([this] { ++clicks; });
           made = &root.AddComponent<F>();
         }},
        &parent);
    return *made;
  }
  // A button of the home screen's kind: it pulses with the others and squashes while held.
  engine::GameObject& MakePulsingSquashButton(engine::GameObject& parent) {
    // Returns the object and not a feel, because it carries two of them and both act on its scale;
    // that scale is what the tests read. It counts no clicks.
    return world.Instantiate(
        {"OnClickPlay",
         [&](engine::GameObject& root) {
           root.AddComponent<engine::ui::RectTransform>().SetSizeDelta({100, 100});
           root.AddComponent<engine::ui::Image>();
           root.AddComponent<engine::ui::Button>();
           root.AddComponent<PulseButton>();
           root.AddComponent<TweenButton>();
         }},
        &parent);
  }
  void OpenHome() {
    Frames(1);
    UntilIdle();
  }
};

TEST_F(ButtonTest, ClicksOnlyOnAReleaseInsideAndIsDeadWhileInputIsLocked) {
  auto& feel = MakeButton<TweenButton>(home.Object());
  OpenHome();
  struct Case {
    const char* name;
    bool locked;
    glm::vec2 down, up;
    int clicks;
  };
  // The button reaches 50 units from the centre, so {30, 20} is still on it and {300, 0} is well
  // off. The last case shows that input works again once the lock is lifted.
  const Case cases[] = {
      {"in and in", false, {0, 0}, {30, 20}, 1},
      {"in, slid off", false, {0, 0}, {300, 0}, 0},
      {"outside, slid on", false, {300, 0}, {0, 0}, 0},
      {"locked", true, {0, 0}, {0, 0}, 0},
      {"unlocked again", false, {0, 0}, {0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set in every round, also to false, so the locked case does not carry over into the next one.
    UIScreenManager::LockUIInput(c.locked);
    EXPECT_EQ(UIScreenManager::IsInputLocked(), c.locked);
    clicks = 0;
    Tap(c.down, c.up);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_FALSE(feel.PointerDown()) << "released or slid off";
  }
}

TEST_F(ButtonTest, AHeldTweenButtonSquashesOnTheUiClockAndThenPulsesAgain) {
  // The row holds a button that only pulses, as the measure for the one that is also squashed.
  engine::GameObject& row = world.CreateObject("Row", &home.Object());
  row.AddComponent<engine::ui::RectTransform>();
  PulseButton* pulse = nullptr;
  world.Instantiate({"Pulse",
                     [&](engine::GameObject& root) {
                       root.AddComponent<engine::ui::RectTransform>();
                       pulse = &root.AddComponent<PulseButton>();
                     }},
                    &row);
  engine::GameObject* made = &MakePulsingSquashButton(row);
  OpenHome();
  // With game time at a standstill, the squash can only move on the UI's own clock.
  Timers::SetGameTimeScale(0);
  Finger(InputEvent::Type::PointerDown, {0, 0});
  Frames(30);
  EXPECT_NEAR(made->GetTransform().LocalScale().x, 0.9f, 0.01f) << "squashed while held";
  Finger(InputEvent::Type::PointerUp, {0, 0});
  Frames(2);
  // Compares the whole scale exactly. A button that merely returned to about 1 but restarted its
  // pulse would be out of step and fail.
  EXPECT_EQ(made->GetTransform().LocalScale(), pulse->GetTransform().LocalScale())
      << "back in step with the other pulsing buttons";
}

// At under ten frames a second an unclamped step would throw the scale past its target
// by more than it was away, each frame further.
TEST_F(ButtonTest, ASquashOverSlowFramesStaysBetweenTheHeldAndTheRestingScale) {
  engine::GameObject* made = &MakePulsingSquashButton(home.Object());
  OpenHome();
  Finger(InputEvent::Type::PointerDown, {0, 0});
  constexpr double kSlowFrame = 0.15;
  // Checked after each frame, as an overshoot would swing both ways. A step of, say, 2.5 times the
  // remaining distance would take the scale from 1.0 to 0.75 and then to 1.125, breaking first the
  // lower bound and then the upper.
  for (int frame = 0; frame < 6; ++frame) {
    Frames(1, kSlowFrame);
    float scale = made->GetTransform().LocalScale().x;
    EXPECT_GE(scale, 0.9f - 1e-4f) << frame;
    EXPECT_LE(scale, 1.0f + 1e-4f) << frame;
  }
  Finger(InputEvent::Type::PointerUp, {0, 0});
}

TEST_F(ButtonTest, SwitchingAButtonOffNeedsAnEventSystem) {
  auto& feel = MakeButton<UIButton>(home.Object());
  OpenHome();
  feel.SetInteractable(false);
  EXPECT_FALSE(feel.GetButton()->Interactable());
  // From here SetInteractable must do nothing: the button was switched off above, and the call to
  // switch it on leaves the flag false.
  world.Find("EventSystem")->SetActive(false);
  feel.SetInteractable(true);
  EXPECT_FALSE(feel.interactable) << "unchanged without an event system";
}

TEST_F(ButtonTest, ATimerButtonTimesOutOnceOnGameTimeAndStopTimerPreventsIt) {
  auto& timer = MakeButton<TimerButton>(home.Object());
  auto& stopped = MakeButton<TimerButton>(home.Object());
  int timeouts = 0, stoppedTimeouts = 0;
  timer.countDownTime = stopped.countDownTime = 1;
  timer.timeoutCallback = [&] { ++timeouts; };
  stopped.timeoutCallback = [&] { ++stoppedTimeouts; };
  OpenHome();
  // Stopped after the screen has opened and before any timed frames, so both buttons have had the
  // same start.
  stopped.StopTimer();
  Timers::SetGameTimeScale(0);
  // The same 120 frames bring the timeout once time runs again, so the zero here comes from the
  // pause and not from too short a wait.
  Frames(120);
  EXPECT_EQ(timeouts, 0) << "the countdown stands still while the game is paused";
  Timers::SetGameTimeScale(1);
  Frames(120);
  EXPECT_EQ(timeouts, 1);
  EXPECT_EQ(stoppedTimeouts, 0);
  // Stopping the timer also leaves the button switched off.
  EXPECT_FALSE(stopped.interactable);
}

TEST_F(ButtonTest, AShrinkButtonEntersThenTakesPresses) {
  ShrinkButton* shrink = nullptr;
  world.Instantiate(
      {"OnClickNext",
       [&](engine::GameObject& root) {
         auto& rect = root.AddComponent<engine::ui::RectTransform>();
         rect.SetSizeDelta({100, 100});
         root.AddComponent<engine::ui::Image>();
         root.AddComponent<engine::ui::Button>().OnClick().AddListener([this] { ++clicks; });
         root.AddComponent<engine::ui::CanvasGroup>();
         shrink = &root.AddComponent<ShrinkButton>();
         // The entrance moves the button's own rect: it starts 200 units away at half scale and
         // has to end at the rect's normal place.
         shrink->targetTransform = engine::Handle<engine::ui::RectTransform>(&rect);
         shrink->tweenOnEnable = true;
         shrink->enabledOffset = {0, -200};
         shrink->enabledScale = 0.5f;
       }},
      &home.Object());
  OpenHome();
  EXPECT_TRUE(shrink->TweeningIn());
  int frames = 0;
  // The limit of 600 frames turns an entrance that never ends into a failed check instead of a
  // test that hangs.
  while (shrink->TweeningIn() && frames < 600) {
    Frames(1);
    ++frames;
  }
  EXPECT_FALSE(shrink->TweeningIn()) << "glided into place";
  auto& rect = *shrink->targetTransform;
  // An exact comparison: the glide must land on its target and not just come close.
  EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, 0));
  Tap({0, 0}, {0, 0});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
