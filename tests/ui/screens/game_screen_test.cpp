// The game screen over a run: pausing, resuming through the countdown, leaving a
// paused run, a set level's progress or run time, and the banner of each mode.
#include "ui/screens/game_screen.h"

#include <gtest/gtest.h>

#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/score_manager.h"
#include "core/string_helpers.h"
#include "core/timers.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "run_screens_fixture.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/screens/unpause_timer.h"

namespace run_screens_test {
namespace {

// Plays runs in a whole game held by RunScreens, taps the buttons by name and reads the result
// from the game screen's widgets and the game clock's scale, 0 while paused and 1 while running. A
// test loads a level with Play, starts the ball with FirstLine where the case needs a moving one,
// and lets time pass with Seconds or Frames before it looks. Each RunScreens gets a name of its
// own.
const std::string& FirstSetLevelId() { return Data::SetLevels().Item(0).id; }

TEST(GameScreen, LeavingAPausedRunByTheBackKeyStartsTheGameClockAgain) {
  RunScreens game("game_screen_back_key");
  // The lambda gives Play a loader without arguments; the arena loaders further down take none and
  // are passed as they are.
  game.Play([] { return LevelCommon::LoadSetLevel(0); });
  game.FirstLine();

  game.BackKey();  // a running game pauses and stays
  EXPECT_EQ(game.Current(), UIMenus::Game);
  EXPECT_TRUE(game.Game().isShowingPauseScreen());
  EXPECT_EQ(Timers::GameTimeScale(), 0);

  game.BackKey();  // a paused one leaves for the level list
  // The switch to the level list takes time, so the new screen is looked for after a wait.
  game.Seconds(1.2f);
  EXPECT_EQ(game.Current(), UIMenus::LevelSelect);
  EXPECT_EQ(LevelCommon::CurrentLevel(), nullptr);
  // The next menu's buttons enter on the game clock: it must be running.
  EXPECT_EQ(Timers::GameTimeScale(), 1);
}

TEST(GameScreen, ResumingAMovingRunCountsDownFirstButAWaitingBallGoesAtOnce) {
  RunScreens game("game_screen_resume");
  game.Play([] { return LevelCommon::LoadSetLevel(0); });

  // The pause button is tapped just after the intro has ended, with no line drawn yet.
  game.Seconds(LevelCommon::kIntroSeconds + 0.1f);
  game.Tap("PauseButtonClicked");
  game.Seconds(0.5f);         // the overlay tweens in
  game.Tap("ResumeClicked");  // the ball still waits for its first line
  // With no ball in motion there is nothing to prepare the player for, so the clock runs without a
  // countdown.
  EXPECT_EQ(Timers::GameTimeScale(), 1);
  EXPECT_FALSE(game.Game().unpauseTimer->Object().ActiveSelf());

  game.FirstLine();
  game.Tap("PauseButtonClicked");
  ASSERT_EQ(Timers::GameTimeScale(), 0);
  game.Seconds(0.5f);
  game.Tap("ResumeClicked");
  // One second into the countdown the overlay has gone but the clock still stands. The countdown
  // therefore has to advance on time that the game's scale does not stop.
  game.Seconds(1);
  EXPECT_EQ(Timers::GameTimeScale(), 0);
  EXPECT_TRUE(game.Game().unpauseTimer->Object().ActiveSelf());
  EXPECT_FALSE(game.Game().isShowingPauseScreen());
  // That makes 3.2 seconds since the tap, by which the countdown must be over.
  game.Seconds(2.2f);
  EXPECT_EQ(Timers::GameTimeScale(), 1);
  EXPECT_FALSE(game.Game().unpauseTimer->Object().ActiveSelf());
}

TEST(GameScreen, ASetLevelShowsItsProgressUntilFinishedAndItsRunTimeAfter) {
  RunScreens game("game_screen_set_level_figures");
  game.Play([] { return LevelCommon::LoadSetLevel(0); });
  GameScreen& screen = game.Game();
  game.Frames(2);
  EXPECT_TRUE(screen.progressBar->ActiveSelf());
  // A run that has not moved shows the bar at its floor and not empty.
  EXPECT_NEAR(screen.progressBarFill->FillAmount(), GameScreen::kProgressBarFloor, 1e-4f);
  EXPECT_FALSE(screen.scoreText->Object().ActiveSelf());
  EXPECT_FALSE(screen.millisecondsText->Object().ActiveSelf());

  game.FirstLine();
  // The win is what finishes the level; the replay then shows the run time in place of the
  // progress.
  game.EndRun(true);
  game.Tap("OnClickReplay");
  // The replay waits for the advert, so without this call the game screen would not come back.
  game.publisher.FinishAdvert();
  game.Seconds(1.2f);
  ASSERT_EQ(game.Current(), UIMenus::Game);
  game.Frames(2);
  EXPECT_FALSE(screen.progressBar->ActiveSelf());
  EXPECT_TRUE(screen.scoreText->Object().ActiveSelf());
  EXPECT_TRUE(screen.millisecondsText->Object().ActiveSelf());
  // Compared with the clock as it stands now, since the time already run is not a fixed number.
  EXPECT_EQ(screen.scoreText->GetText(),
            StringHelpers::FormatTimeMMSS(ScoreManager::CurrentTime()));
}

TEST(GameScreen, TheArenasBannersShowNoBestLeftOverFromTheModePlayedBefore) {
  struct Case {
    const char* name;
    LevelCommon* (*load)();
    const char* best;
  };
  for (const Case& arena : {Case{"Survival", &LevelCommon::LoadSurvivalMode, "---"},
                            Case{"Switching", &LevelCommon::LoadSwitchingMode, "0"},
                            Case{"ColorMatch", &LevelCommon::LoadColorMatchMode, "---"}}) {
    SCOPED_TRACE(arena.name);
    RunScreens game(std::string("game_screen_banner_") + arena.name);
    // 24.25 seconds is split over two texts: 00:24, and 250 for the quarter second.
    ScoreManager::SetTimeForSetLevel(FirstSetLevelId(), 24.25f);
    // A set level is played first to fill the banner's time texts, and the assertions prove that
    // there is something that could be left over.
    game.Play([] { return LevelCommon::LoadSetLevel(0); });
    ASSERT_EQ(game.Game().yourBestTimeText->GetText(), "00:24");
    ASSERT_EQ(game.Game().yourBestTimeMSText->GetText(), "250");
    ASSERT_EQ(game.Game().bestScoreTitle->GetText(), "BEST TIME");

    UIScreenManager::SwitchScreen(UIMenus::ModeSelect, UIScreenManager::kSwitchTimer);
    game.Seconds(1.2f);
    game.Play(arena.load);
    EXPECT_EQ(game.Game().bestScoreTitle->GetText(), "YOUR BEST");
    EXPECT_EQ(game.Game().yourBestScoreText->GetText(), arena.best);
    EXPECT_EQ(game.Game().yourBestTimeText->GetText(), "");
    EXPECT_EQ(game.Game().yourBestTimeMSText->GetText(), "");
  }
}

TEST(GameScreen, AMinimumBounceLevelCountsItsBouncesDownAndHidesTheCounterPastTheTarget) {
  RunScreens game("game_screen_min_bounces");
  // The index counts from 0 and the label from 1, so index 4 reads B-5.
  game.Play([] { return LevelCommon::LoadMinBounceSetLevel(4); });
  GameScreen& screen = game.Game();
  EXPECT_EQ(screen.dailyTimeRemainingText->GetText(), "B-5");
  EXPECT_EQ(screen.yourBestScoreText->GetText(), "---");
  // The target is taken from the screen, so the test holds for whatever number the level asks.
  const std::string target = screen.bestScoreText->GetText();
  ASSERT_EQ(screen.bounceCountDownText->GetText(), target);

  const int bounces = std::stoi(target);
  for (int i = 0; i < bounces; ++i) {
    // The bounce is counted before the screen is told, because OnLineBounce is handed no number.
    ScoreManager::BallBounced();
    screen.OnLineBounce();
  }
  EXPECT_EQ(screen.bounceCountDownText->GetText(), "0");
  // Reaching the target exactly keeps the counter, at 0. With a target of 3, the third bounce
  // shows 0 and the fourth hides it.
  EXPECT_TRUE(screen.bounceCountContainer->ActiveSelf());
  ScoreManager::BallBounced();
  screen.OnLineBounce();
  EXPECT_FALSE(screen.bounceCountContainer->ActiveSelf());
}

}  // namespace
}  // namespace run_screens_test
