/*
 * Runs UI tweens frame by frame in a test world and compares alpha, position and scale with the
 * values expected at each end of a run. Fader builds an idle element, BeginTween(false) runs it in
 * and BeginTween(true) runs it out. FramesUntilDone then steps the world until the run ends, so
 * durations are measured as frame counts at 60 a second. Start values are read straight after
 * BeginTween, before another frame can move them.
 */
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "../screen_fixture.h"
#include "content/sheet_curves.h"
#include "core/data.h"
#include "ui/widgets/tweenable_element.h"

namespace {

using ui_test::TestScreen;

struct TweenTest : ui_test::ScreenFixture {
  // "ButtonTween": in 0.4 s, out 0.3 s.
  static constexpr float kIn = 0.4f;
  static constexpr float kOut = 0.3f;

  // An element that fades, built with its fields set before it wakes.
  TweenableElement& Fader(float delay) {
    // Set by the builder below, which has to run inside Instantiate because the pointer is
    // dereferenced right after it.
    TweenableElement* made = nullptr;
    world.Instantiate({"Fader",
                       [&](engine::GameObject& root) {
                         root.AddComponent<engine::ui::RectTransform>();
                         root.AddComponent<engine::ui::CanvasGroup>();
                         made = &root.AddComponent<TweenableElement>();
                         // Off, so that the test itself picks the moment and direction of the run.
                         made->playOnEnable = false;
                         made->delay = delay;
                         made->tweenCanvasGroup.isUsed = true;
                         made->tweenCanvasGroup.animationCurveName = "CanvasGroup";
                       }},
                      ui);
    return *made;
  }
  float AlphaOf(TweenableElement& element) {
    return element.Object().GetComponent<engine::ui::CanvasGroup>()->Alpha();
  }
  // Gives 0 for an element that isn't tweening. The limit keeps a tween that never ends from
  // hanging the test; the 1000 returned then fails the duration checks.
  int FramesUntilDone(TweenableElement& element, int limit = 1000) {
    int frames = 0;
    while (element.IsTweening() && frames < limit) {
      Frames(1);
      ++frames;
    }
    return frames;
  }
};

TEST_F(TweenTest, RunsOnTheUiClockWhileTheGameIsPausedAndLandsExactlyOnItsEnd) {
  TweenableElement& fader = Fader(0);
  int finished = 0;
  fader.finishCallback = [&] { ++finished; };
  Frames(1);
  Timers::SetGameTimeScale(0);
  fader.BeginTween(false);
  EXPECT_FLOAT_EQ(AlphaOf(fader), 0) << "the start value shows at once";
  // 12 frames are 0.2 s, half of kIn. The wide bounds below accept any curve that is well under
  // way by then.
  Frames(12);
  EXPECT_GT(AlphaOf(fader), 0.1f);
  EXPECT_LT(AlphaOf(fader), 0.9f);
  int more = FramesUntilDone(fader);
  // 0.4 s is 24 frames, and 2 more are allowed for starting and finishing, so the whole run should
  // take 25 to 27.
  EXPECT_NEAR(12 + more, kIn * 60 + 2, 1);
  EXPECT_FLOAT_EQ(AlphaOf(fader), 1);
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, AReverseRunTakesTheOutDurationAndAFifthOfTheDelay) {
  struct Case {
    const char* name;
    bool reverse;
    float seconds;  // delay share plus duration
    float endAlpha;
  };
  // Forward waits the full 1 s: 1.4 s, about 86 frames. Reverse waits 0.2 s: 0.5 s, about 32
  // frames.
  const Case cases[] = {
      {"forward", false, 1.0f + kIn, 1},
      {"reverse", true, 0.2f + kOut, 0},
  };
  Frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new element for each case, so the reverse run doesn't depend on what the forward one left
    // behind.
    TweenableElement& fader = Fader(1.0f);
    fader.BeginTween(c.reverse);
    EXPECT_NEAR(FramesUntilDone(fader), c.seconds * 60 + 2, 2);
    EXPECT_FLOAT_EQ(AlphaOf(fader), c.endAlpha);
  }
}

TEST_F(TweenTest, ScreenContentsExpandGoingForwardAndContractGoingBack) {
  TestScreen& screen = Screen("Home", UIMenus::Home);
  screen.Object().SetActive(true);
  TweenableElement* element = nullptr;
  world.Instantiate(
      {"Title",
       [&](engine::GameObject& root) {
         root.AddComponent<engine::ui::RectTransform>().SetAnchoredPosition({200, 100});
         element = &root.AddComponent<TweenableElement>();
         element->playOnEnable = false;
         element->tweenPosition.isUsed = true;
         element->tweenScale.isUsed = true;
         element->tweenScale.animationCurveName = "Scale";
       }},
      &screen.Object());
  auto& rect = *element->Object().GetComponent<engine::ui::RectTransform>();
  const glm::vec2 rest{200, 100};
  const glm::vec2 offset = rest * 0.1f;  // a tenth of the way from the screen's centre
  struct Case {
    const char* name;
    bool back, reverse;
    glm::vec2 from, to;
    float scaleFrom, scaleTo;
  };
  // The offset is (20, 10), so going forward the title arrives from (180, 90) and leaves towards
  // (220, 110). Going back swaps the two sides, and scale follows: 0 on the inner side, 2 on the
  // outer.
  const Case cases[] = {
      {"forward, arriving", false, false, rest - offset, rest, 0, 1},
      {"forward, leaving", false, true, rest, rest + offset, 1, 2},
      {"back, arriving", true, false, rest + offset, rest, 2, 1},
      {"back, leaving", true, true, rest, rest - offset, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A leaving run ends away from rest, so the position is put back before the next case.
    rect.SetAnchoredPosition(rest);
    // Static, so not tied to this element; it must be set before BeginTween, whose start values
    // already depend on it.
    TweenableElement::screenBackDirection() = c.back;
    element->BeginTween(c.reverse);
    EXPECT_NEAR(rect.AnchoredPosition().x, c.from.x, 0.01f);
    EXPECT_NEAR(rect.AnchoredPosition().y, c.from.y, 0.01f);
    EXPECT_NEAR(rect.GetTransform().LocalScale().x, c.scaleFrom, 1e-4f);
    FramesUntilDone(*element);
    EXPECT_NEAR(rect.AnchoredPosition().x, c.to.x, 0.01f);
    EXPECT_NEAR(rect.AnchoredPosition().y, c.to.y, 0.01f);
    EXPECT_NEAR(rect.GetTransform().LocalScale().y, c.scaleTo, 1e-4f);
  }
}

TEST_F(TweenTest, AnInitialOnlyTweenerRestsFromItsFourthStart) {
  TweenableElement& fader = Fader(0);
  fader.tweenCanvasGroup.isInitialOnly = true;
  for (int start = 1; start <= 4; ++start) {
    SCOPED_TRACE(start);
    // Half alpha is neither end of the fade, so an untouched value can be told from one the tween
    // has set.
    fader.Object().GetComponent<engine::ui::CanvasGroup>()->SetAlpha(0.5f);
    fader.BeginTween(false);
    bool spent = start == 4;
    EXPECT_EQ(fader.tweenCanvasGroup.IsActive(), !spent);
    EXPECT_FLOAT_EQ(AlphaOf(fader), spent ? 0.5f : 0.0f);
    FramesUntilDone(fader);
  }
}

TEST_F(TweenTest, AnElementWithNoUsedTweenerNeverRunsOrDisablesItself) {
  TweenableElement& fader = Fader(0);
  fader.tweenCanvasGroup.isUsed = false;
  // With this and the callback set, a run that wrongly counted as finished would show up in the
  // checks below.
  fader.disableWhenFinished = true;
  int finished = 0;
  fader.finishCallback = [&] { ++finished; };
  fader.BeginTween(false);
  Frames(60);
  EXPECT_FALSE(fader.IsTweening());
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(fader.Object().ActiveSelf());
}

}  // namespace
