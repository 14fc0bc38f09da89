/*
 * Drives the screen manager through its static calls and checks the two-phase switch: the old
 * screen fades out and closes, then the new one becomes current and fades in. The tests step
 * frames by hand to look inside a phase, or wait until the manager is idle to see the outcome.
 * They also cover requests that arrive in the middle of a fade, the way back, reloading and a menu
 * value claimed twice.
 */
#include "ui/framework/ui_screen_manager.h"

#include <gtest/gtest.h>

#include "../screen_fixture.h"
#include "services/log_lines.h"
#include "ui/widgets/tweenable_element.h"

namespace {

using ui_test::TestScreen;

// The base fixture is built first, so the manager already exists when these members create their
// screens, and all three are there before the first frame.
struct ScreenManagerTest : ui_test::ScreenFixture {
  TestScreen& home = Screen("Home", UIMenus::Home);
  TestScreen& modes = Screen("ModeSelect", UIMenus::ModeSelect);
  TestScreen& levels = Screen("LevelSelect", UIMenus::LevelSelect);

  // Start-up: every screen closed, then Home fades in.
  void OpenHome() {
    // The frame comes before the wait because UntilIdle returns at once when no transition is
    // running yet.
    Frames(1);
    UntilIdle();
  }
};

TEST_F(ScreenManagerTest, StartsWithHomeOpenAndNothingBeforeIt) {
  EXPECT_FALSE(modes.Object().ActiveSelf()) << "a screen starts closed";
  OpenHome();
  EXPECT_EQ(UIScreenManager::CurrentMenu(), UIMenus::Home);
  EXPECT_EQ(UIScreenManager::LastMenu(), UIMenus::None);
  EXPECT_EQ(home.State(), ScreenState::Open);
  EXPECT_FLOAT_EQ(Alpha(home), 1);
  EXPECT_EQ(modes.State(), ScreenState::Closed);
}

TEST_F(ScreenManagerTest, CrossFadesOutThenInOnTheUiClockWithNextAndLastMenuSet) {
  OpenHome();
  UIScreenManager::SwitchScreen(UIMenus::ModeSelect, UIScreenManager::kSwitchTimer);
  // The old screen is closing as soon as the call returns, before any frame has run.
  EXPECT_EQ(home.State(), ScreenState::Closing);
  EXPECT_EQ(UIScreenManager::NextMenu(), UIMenus::ModeSelect);

  // Phase 1: a quarter of a second halves the old screen's alpha; the new one waits.
  Timers::SetGameTimeScale(0);  // the game's pause must not hold the screens
  // 15 frames of 1/60 s are 0.25 s, half of the half-second phase, hence an alpha near 0.5.
  Frames(15);
  EXPECT_NEAR(Alpha(home), 0.5f, 0.05f);
  EXPECT_EQ(UIScreenManager::CurrentMenu(), UIMenus::Home);
  EXPECT_EQ(UIScreenManager::NextMenu(), UIMenus::ModeSelect) << "kept while the old one closes";
  EXPECT_FALSE(modes.Object().ActiveSelf());

  // Phase 2: the old screen has closed; the new one is current and fading in.
  Frames(16);
  EXPECT_EQ(home.State(), ScreenState::Closed);
  EXPECT_FALSE(home.Object().ActiveSelf());
  EXPECT_EQ(UIScreenManager::CurrentMenu(), UIMenus::ModeSelect);
  EXPECT_EQ(UIScreenManager::LastMenu(), UIMenus::Home);
  EXPECT_EQ(modes.State(), ScreenState::Opening);
  EXPECT_LT(Alpha(modes), 0.5f);

  UntilIdle();
  EXPECT_EQ(modes.State(), ScreenState::Open);
  EXPECT_FLOAT_EQ(Alpha(modes), 1);
  EXPECT_EQ(UIScreenManager::NextMenu(), UIMenus::None);
  EXPECT_EQ(UIScreenManager::LastMenu(), UIMenus::Home) << "until the next switch's first phase";
}

TEST_F(ScreenManagerTest, EachPhaseTakesHalfASecondEvenWhenFramesAreLong) {
  OpenHome();
  UIScreenManager::SwitchScreen(UIMenus::ModeSelect, UIScreenManager::kSwitchTimer);
  // Two phases of 30 frames each, with one frame of slack for rounding.
  EXPECT_NEAR(UntilIdle(), 60, 1) << "a second at 60 frames a second";
  // Long frames are clamped to 0.15 s, so a phase still takes four frames.
  headless.Platform().WaitForNextFrame(1.0);
  UIScreenManager::SwitchScreen(UIMenus::Home, UIScreenManager::kSwitchTimer);
  int frames = 0;
  // The limit turns a transition that never ends into a failed count instead of a hang.
  while (UIScreenManager::Transitioning() && frames < 100) {
    Frames(1, 1.0);
    ++frames;
  }
  // Three clamped frames make 0.45 s, so each phase needs a fourth. The 0.1 s left over is not
  // carried into the second phase; if it were, 1.0 / 0.15 would finish in 7 frames.
  EXPECT_EQ(frames, 8);
}

TEST_F(ScreenManagerTest, SwitchingToTheCurrentOrThePendingScreenDoesNothing) {
  OpenHome();
  LogLines log;
  UIScreenManager::SwitchScreen(UIMenus::Home, UIScreenManager::kSwitchTimer);
  EXPECT_FALSE(UIScreenManager::Transitioning());
  EXPECT_EQ(home.State(), ScreenState::Open);

  // The fixture makes no screen for Game, yet the request still counts as pending and starts the
  // fade-out.
  UIScreenManager::SwitchScreen(UIMenus::Game, UIScreenManager::kSwitchTimer);
  // Lets the timer move away from its starting value, so that a restart would show in the
  // comparison.
  Frames(10);
  float timer = UIScreenManager::Instance().TransitionTimer();
  UIScreenManager::SwitchScreen(UIMenus::Game, UIScreenManager::kSwitchTimer);
  EXPECT_FLOAT_EQ(UIScreenManager::Instance().TransitionTimer(), timer) << "no restart";
  EXPECT_EQ(log.CountStartingWith("Mumbril: LogEvent(play"), 1) << "one accepted switch to Game";
}

TEST_F(ScreenManagerTest, ARequestDuringTheFadeOutRetargetsAndTheFirstTargetNeverOpens) {
  OpenHome();
  UIScreenManager::SwitchScreen(UIMenus::ModeSelect, UIScreenManager::kSwitchTimer);
  Frames(10);
  UIScreenManager::SwitchScreen(UIMenus::LevelSelect, UIScreenManager::kSwitchTimer);
  // Unlike a repeat of the pending target, which leaves the timer alone, a request for another one
  // finds it at 2 straight afterwards.
  EXPECT_FLOAT_EQ(UIScreenManager::Instance().TransitionTimer(), 2);
  UntilIdle();
  EXPECT_EQ(UIScreenManager::CurrentMenu(), UIMenus::LevelSelect);
  // The entries record each stage as it happens, so an empty list shows that the screen never
  // opened, not merely that it ended up closed.
  EXPECT_TRUE(modes.entries.empty());
}

TEST_F(ScreenManagerTest, BackGoesWhereTheScreenSaysAndMarksTheWayBack) {
  OpenHome();
  UIScreenManager::SwitchScreen(UIMenus::LevelSelect, UIScreenManager::kSwitchTimer);
  UntilIdle();
  EXPECT_FALSE(TweenableElement::screenBackDirection()) << "a plain switch goes forward";

  levels.back = UIMenus::ModeSelect;
  levels.SwitchBackScreen();
  EXPECT_EQ(UIScreenManager::NextMenu(), UIMenus::ModeSelect);
  // The direction is already set when the switch has only begun, before a frame of the fade has
  // run.
  EXPECT_TRUE(TweenableElement::screenBackDirection());
  UntilIdle();
  EXPECT_EQ(UIScreenManager::CurrentMenu(), UIMenus::ModeSelect);

  // A screen whose back leads nowhere switches nothing and leaves the direction alone.
  modes.back = UIMenus::None;
  // Cleared by hand, because the step back above had set it; a true value afterwards could then
  // come only from this call.
  TweenableElement::screenBackDirection() = false;
  modes.SwitchBackScreen();
  EXPECT_FALSE(UIScreenManager::Transitioning());
  EXPECT_FALSE(TweenableElement::screenBackDirection());
}

TEST_F(ScreenManagerTest, TheBackKeyRunsTheCurrentScreensBackOnlyWhenNoFadeRuns) {
  OpenHome();
  UIScreenManager::SwitchScreen(UIMenus::ModeSelect, UIScreenManager::kSwitchTimer);
  modes.back = UIMenus::Home;
  // Five frames in, the fade-out still has some 25 to go, so the key arrives in the middle of the
  // transition.
  Frames(5);
  PressBack();
  Frames(1);
  Frames(1);
  UntilIdle();
  EXPECT_EQ(UIScreenManager::CurrentMenu(), UIMenus::ModeSelect) << "ignored during the fade";

  PressBack();
  Frames(2);
  // Read after two frames because the next menu is kept only while the switch runs and is None
  // again once it is over.
  EXPECT_EQ(UIScreenManager::NextMenu(), UIMenus::Home);
}

TEST_F(ScreenManagerTest, ReloadClosesAndReopensTheSameScreen) {
  OpenHome();
  // Switching to the current screen is ignored, so a reload needs its own call to put the same
  // screen through both phases.
  UIScreenManager::ReloadCurrentScreen();
  EXPECT_EQ(home.State(), ScreenState::Closing);
  UntilIdle();
  EXPECT_EQ(UIScreenManager::CurrentMenu(), UIMenus::Home);
  // The screen that closed and the one that opened are the same, so Home becomes its own
  // predecessor.
  EXPECT_EQ(UIScreenManager::LastMenu(), UIMenus::Home);
  EXPECT_EQ(home.State(), ScreenState::Open);
}

TEST_F(ScreenManagerTest, ASecondScreenUnderOneValueIsRefusedAndTheFirstKept) {
  LogLines log;
  // The refused screen still exists as an object; only the lookup by menu value goes on returning
  // the first.
  TestScreen& twin = Screen("OtherHome", UIMenus::Home);
  EXPECT_EQ(UIScreenManager::GetMenu(UIMenus::Home), &home);
  EXPECT_NE(UIScreenManager::GetMenu(UIMenus::Home), &twin);
  EXPECT_EQ(log.Count("Failed registering menu of type Home in OtherHome. Already defined in Home"),
            1);
  // A value that no screen has registered gives null, which callers of the lookup must expect.
  EXPECT_EQ(UIScreenManager::GetMenu<TestScreen>(UIMenus::Stats), nullptr);
}

}  // namespace
