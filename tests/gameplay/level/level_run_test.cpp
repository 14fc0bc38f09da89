/*
 * Plays levels through deaths, wins, restarts and reloads, and checks what each leaves in the
 * score records, on the level object and in the fixture's count of game-end switches. Each test
 * builds a LevelGame before it loads a level, because the loaders work on the game that the
 * fixture has started. Tests that play a run then call StartRun, move the ball with the fixture's
 * helpers and step frames, so that timed sequences either finish or are cut short by a restart.
 */
#include <gtest/gtest.h>

#include "app/launch_options.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "gameplay/ball/ball.h"
#include "gameplay/ball/player_line_drawer.h"
#include "level_fixture.h"

namespace level_test {
namespace {

TEST(LevelRun, SetLevelDiesOnTheFloorAndCountsTheDeath) {
  LevelGame game("run-death");
  ASSERT_NE(LevelCommon::LoadSetLevel(0), nullptr);
  game.StartRun();
  game.Seconds(3);  // no line: the ball falls onto the deadly floor
  EXPECT_TRUE(game.Level().didBallDie());
  EXPECT_EQ(ScoreManager::GetDeathsForSetLevel("Bounce101"), 1);
  EXPECT_EQ(game.gameEndSwitches, 1);
}

TEST(LevelRun, SetLevelReachesTheFinishAndIsCompleted) {
  LevelGame game("run-win");
  ASSERT_NE(LevelCommon::LoadSetLevel(0), nullptr);
  game.StartRun();
  // Weightless at 25 units a second, the ball can cover up to 200 units in the 8 s that follow,
  // which leaves time for the win sequence after the finish.
  game.Drive({25, 0});
  game.Seconds(8);
  EXPECT_TRUE(game.Level().didWinLevel());
  EXPECT_TRUE(ScoreManager::IsSetLevelComplete("Bounce101"));
  EXPECT_GT(ScoreManager::GetTimeForSetLevel("Bounce101"), 0);
  EXPECT_EQ(game.gameEndSwitches, 1);
}

}  // namespace
}  // namespace level_test

namespace level_test {
namespace {

bool BallShown(LevelGame& game) { return game.Level().ball()->body->ActiveSelf(); }

TEST(LevelRun, ARestartEndsTheLoseAndWinSequencesSoNoGameEndOpensOverTheNewRun) {
  LevelGame game("restart-ends");
  ASSERT_NE(LevelCommon::LoadSetLevel(0), nullptr);
  game.StartRun();
  game.DropOffTrack();  // dies; the lose sequence waits 0.75 s
  ASSERT_TRUE(game.Level().didBallDie());
  // The switches so far are taken as the base line, so that only a game end opened after the
  // restarts can fail the test.
  int afterDeath = game.gameEndSwitches;
  game.Level().RestartLevel(true, false);
  game.Seconds(0.1f);
  game.StepAlongTrack(3);
  game.Drive({10, 0});
  game.Frames(30);
  game.Level().RestartLevel(true, false);  // during the win sequence
  // Three seconds outlast a sequence still pending, such as the lose sequence with its 0.75 s
  // wait, so a late switch would show up in the count.
  game.Seconds(3);
  EXPECT_EQ(game.gameEndSwitches, afterDeath);
}

TEST(LevelRun, ARestartDuringTheIntroKeepsTheBallHiddenForTheNewIntro) {
  LevelGame game("restart-intro");
  ASSERT_NE(LevelCommon::LoadSetLevel(0), nullptr);
  game.Frames(1);
  game.Level().RestartLevel(true, false);
  // The second restart comes 0.5 s into the first intro. After 0.4 s more the first intro would be
  // at 0.9 s but the new one is only at 0.4 s, so the ball stays hidden; another 0.5 s brings the
  // new one to 0.9 s, and the ball is shown.
  game.Seconds(0.5f);
  game.Level().RestartLevel(true, false);
  game.Seconds(0.4f);  // the first intro would have shown the ball by now
  EXPECT_FALSE(BallShown(game));
  game.Seconds(0.5f);
  EXPECT_TRUE(BallShown(game));
}

TEST(LevelRun, TheTrackStillFollowsABallThatCanNoLongerBeHelped) {
  LevelGame game("no-draw");
  ASSERT_NE(LevelCommon::LoadMinBounceSetLevel(0), nullptr);
  game.StartRun();
  game.StepAlongTrack(2);
  game.Level().line()->SetCanDraw(false);  // as after the last bounce allowed
  // The death is noticed by the track as it follows the ball, so this fails if the following stops
  // along with the drawing.
  game.DropOffTrack();
  EXPECT_TRUE(game.Level().didBallDie());
}

TEST(LevelRun, ARestartFromThePauseMenuCountsADeathOnlyOnceTheRunGotGoing) {
  struct Case {
    int steps;
    int deaths;
  };
  // With 0 steps the ball is only stilled at the start, and the restart costs nothing; two pieces
  // on, it counts one death. Each case has a new LevelGame, so the counts do not add up.
  for (Case c : {Case{0, 0}, Case{2, 1}}) {
    LevelGame game("pause-restart");
    ASSERT_NE(LevelCommon::LoadSetLevel(0), nullptr);
    game.StartRun();
    game.StepAlongTrack(c.steps);
    game.Level().RestartLevel(true, true);
    EXPECT_EQ(ScoreManager::GetDeathsForSetLevel("Bounce101"), c.deaths) << c.steps << " pieces on";
  }
}

TEST(LevelRun, OnlyTheMakersEditorOffersARevive) {
  struct Case {
    app::TargetPlatform platform;
    bool marathon;
    bool offered;
  };
  // The second and third cases each change one thing from the first, the platform and then the
  // mode, which shows that both are needed for the offer.
  for (Case c : {Case{app::TargetPlatform::Editor, true, true},
                 Case{app::TargetPlatform::Android, true, false},
                 Case{app::TargetPlatform::Editor, false, false}}) {
    SCOPED_TRACE(app::PlatformName(c.platform) + (c.marathon ? " marathon" : " set level"));
    app::LaunchOptions options;
    options.platform = c.platform;
    LevelGame game("revive-offer", true, options);
    ASSERT_NE(c.marathon ? LevelCommon::LoadMarathonMode() : LevelCommon::LoadSetLevel(0), nullptr);
    game.StartRun();
    game.StepAlongTrack(2);
    game.DropOffTrack();
    ASSERT_EQ(game.gameEndSwitches, 1);
    EXPECT_EQ(game.reviveOffered, c.offered);
    EXPECT_FALSE(game.doubleCoinsOffered);
  }
}

TEST(LevelLoaders, AMissingTemplateLeavesTheRunningLevelAsItWas) {
  LevelGame game("missing-template");
  LevelCommon* running = LevelCommon::LoadSetLevel(1);
  ASSERT_NE(running, nullptr);
  game.Frames(1);
  // The template goes only after another level is running, so the load of level 0 fails with
  // something to lose: the current level must stay the same object, and no played mark may be
  // written.
  std::erase_if(Assets::Instance().setLevelTemplates,
                [](const engine::Template& entry) { return entry.name == "Bounce101"; });
  EXPECT_EQ(LevelCommon::LoadSetLevel(0), nullptr);
  EXPECT_EQ(LevelCommon::CurrentLevel(), running);
  EXPECT_FALSE(ScoreManager::IsSetLevelPlayed("Bounce101"));
}

TEST(LevelLoaders, TheDailyChallengeOfANewDayKeepsItsPlayedMark) {
  LevelGame game("new-day");
  // The stored seed has to differ from today's before the load, as that is what makes the day new.
  // The load then clears the old deaths but keeps the played mark set just below.
  GameSettings::SetLastDailyChallengeSeed(GameSettings::DailyChallengeSeed() - 1);  // yesterday
  ScoreManager::SetDailyPlayed();
  ScoreManager::IncrementDeathsForDaily();
  ASSERT_NE(LevelCommon::LoadDailyChallenge(), nullptr);
  EXPECT_TRUE(ScoreManager::IsDailyPlayed());
  EXPECT_EQ(ScoreManager::GetDeathsForDaily(), 0);  // yesterday's are gone
  game.StartRun();
  game.DropOffTrack();
  EXPECT_EQ(ScoreManager::GetDeathsForDaily(), 1);
}

TEST(LevelLoaders, LoadingAgainMakesAFreshLevelAndBanksNoGameEnd) {
  LevelGame game("reload");
  ASSERT_NE(LevelCommon::LoadSetLevel(0), nullptr);
  game.StartRun();
  game.DropOffTrack();
  EXPECT_EQ(game.Level().deathsThisRun(), 1);
  int switches = game.gameEndSwitches;
  ASSERT_NE(LevelCommon::LoadSetLevel(0), nullptr);
  game.Frames(2);
  // The count belongs to the level object, so a reload starts it at 0, where a restart would keep
  // the object and its count.
  EXPECT_EQ(game.Level().deathsThisRun(), 0);
  game.Seconds(2);
  EXPECT_EQ(game.gameEndSwitches, switches);
}

TEST(LevelLoaders, AStandaloneLevelStartsAtOnceAndRecordsNothing) {
  // Without menus there is no StartRun here: the level has to leave its pause by itself, and the
  // test lets the ball go by hand.
  LevelGame game("standalone", false);
  ASSERT_NE(LevelCommon::LoadStandaloneLevel("Spinny"), nullptr);
  game.Seconds(1);
  EXPECT_FALSE(game.Level().IsPaused());
  game.Level().UnfreezeBallIfFirstInput();
  game.DropOffTrack();
  EXPECT_TRUE(game.Level().didBallDie());
  EXPECT_EQ(ScoreManager::GetDeathsForSetLevel("Spinny"), 0);
  EXPECT_FALSE(ScoreManager::IsSetLevelPlayed("Spinny"));
}

}  // namespace
}  // namespace level_test
