// The game-end screen: each mode's figure, the advert before replay and next
// level, the tracker's counters, the crown and the review prompt.
#include "ui/screens/game_end_screen.h"

#include <gtest/gtest.h>

#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "gameplay/arenas/switching_level.h"
#include "run_screens_fixture.h"
#include "ui/screens/diamond_to_crown_anim.h"
#include "ui/screens/game_screen.h"

namespace run_screens_test {
namespace {

using Posts = std::vector<std::pair<std::string, std::int64_t>>;

void CrownLevels(int count) {
  for (int level = 0; level < count; ++level) {
    for (int pickup = 0; pickup < 3; ++pickup) {
      ScoreManager::SetCollectedForSetLevel(Data::SetLevels().Item(level).id, pickup);
    }
  }
}

TEST(GameEndScreen, TheArenasShowTheirOwnFigure) {
  {
    RunScreens game("game_end_survival");
    game.Play(&LevelCommon::LoadSurvivalMode);
    game.FirstLine();
    ScoreManager::SetCurrentTime(75.5f);
    game.EndRun(false);
    ASSERT_EQ(game.Current(), UIMenus::GameEnd);
    EXPECT_EQ(game.GameEnd().scoreText->GetText(), "01:15");
    EXPECT_EQ(game.GameEnd().millisecondText->GetText(), "500");
  }
  {
    RunScreens game("game_end_color_match");
    game.Play(&LevelCommon::LoadColorMatchMode);
    auto& ring = dynamic_cast<SwitchingLevel&>(*LevelCommon::CurrentLevel());
    for (int i = 0; i < 4; ++i) {
      ring.BallBouncedOnSafeWall();
      while (ring.inWallTransition()) game.Frames(1);
    }
    ScoreManager::BallBounced();  // a line bounce is no point of the ring's
    game.FirstLine();
    game.EndRun(false);
    EXPECT_EQ(game.GameEnd().scoreText->GetText(), "4");
    EXPECT_EQ(game.GameEnd().millisecondText->GetText(), "");
  }
  {
    RunScreens game("game_end_switching");
    game.Play(&LevelCommon::LoadSwitchingMode);
    // The ball waits frozen while the safe segments are bounced on, each once they have moved.
    auto& arena = dynamic_cast<SwitchingLevel&>(*LevelCommon::CurrentLevel());
    for (int i = 0; i < 7; ++i) {
      arena.BallBouncedOnSafeWall();
      while (arena.inWallTransition()) game.Frames(1);
    }
    EXPECT_EQ(game.Game().scoreText->GetText(), "7");  // in play
    game.FirstLine();
    game.EndRun(false);
    EXPECT_EQ(game.GameEnd().scoreText->GetText(), "7");
  }
}

TEST(GameEndScreen, ASecondTapWhileTheAdvertIsOnAsksForNothingMore) {
  struct Case {
    const char* button;
    const char* tag;
    int levelAfter;
  };
  for (const Case& c : {Case{"OnClickReplay", "{mumbril:ad.restart}", 0},
                        Case{"OnClickNextLevel", "{mumbril:ad.nextlevel}", 1}}) {
    SCOPED_TRACE(c.button);
    RunScreens game(std::string("game_end_advert_") + c.button);
    game.Play([] { return LevelCommon::LoadSetLevel(0); });
    game.FirstLine();
    game.EndRun(true);
    ASSERT_EQ(game.Current(), UIMenus::GameEnd);

    game.Tap(c.button);
    game.Tap(c.button);
    ASSERT_EQ(game.publisher.adverts, std::vector<std::string>{c.tag});
    EXPECT_EQ(game.Current(), UIMenus::GameEnd);  // nothing moves before the advert ends
    game.publisher.FinishAdvert();
    game.Seconds(1.2f);
    EXPECT_EQ(game.Current(), UIMenus::Game);
    ASSERT_NE(LevelCommon::CurrentLevel(), nullptr);
    EXPECT_EQ(LevelCommon::CurrentLevel()->LevelNum(), c.levelAfter);
  }
}

TEST(GameEndScreen, TheTrackerHearsOfEveryRunButOnlyOfCountersThatMoved) {
  RunScreens game("game_end_tracker");
  game.Play([] { return LevelCommon::LoadSetLevel(0); });
  game.EndRun(false);  // dead before it started: nothing travelled
  EXPECT_EQ(game.trackerPosts, (Posts{{"TotalDeaths", 1}}));

  game.trackerPosts.clear();
  game.Tap("OnClickReplay");
  game.publisher.FinishAdvert();
  game.Seconds(1.2f);
  game.FirstLine();
  ScoreManager::BallBounced();
  ScoreManager::BallBounced();
  game.EndRun(true);  // a win is counted as a run too
  EXPECT_EQ(game.trackerPosts, (Posts{{"TotalDeaths", 1}, {"TotalBounces", 2}}));

  // Distance goes in whole pieces once past one, and the coins as they are.
  struct Case {
    float travelled;
    Posts posts;
  };
  for (const Case& c :
       {Case{1.0f, {{"TotalDeaths", 1}, {"TotalPickups", 3}}},
        Case{1.9f, {{"TotalDeaths", 1}, {"TotalDistance", 1}, {"TotalPickups", 3}}}}) {
    game.trackerPosts.clear();
    game.Tap("OnClickReplay");
    game.publisher.FinishAdvert();
    game.Seconds(1.2f);
    game.FirstLine();
    ScoreManager::SetCurrentDistance(ScoreManager::CurrentDistance());  // where it started
    ScoreManager::SetCurrentDistance(ScoreManager::RestartDistance() + c.travelled);
    ScoreManager::SetCurrentCoins(3);
    game.EndRun(false);
    EXPECT_EQ(game.trackerPosts, c.posts) << c.travelled;
  }
}

// Wins the first level in a run that takes its third diamond: the crown's run.
void WinTheThirdDiamond(RunScreens& game) {
  const std::string& id = Data::SetLevels().Item(0).id;
  game.Play([] { return LevelCommon::LoadSetLevel(0); });
  game.FirstLine();
  for (int pickup = 0; pickup < 3; ++pickup) ScoreManager::SetCollectedForSetLevel(id, pickup);
  ScoreManager::SetCurrentCoins(1);  // this run took one of them
  game.EndRun(true);
}

TEST(GameEndScreen, TheDiamondTurnsIntoACrownOnlyForTheWinThatTakesTheThirdOne) {
  RunScreens game("game_end_crown");
  WinTheThirdDiamond(game);
  ASSERT_EQ(game.Current(), UIMenus::GameEnd);
  GameEndScreen& screen = game.GameEnd();
  EXPECT_TRUE(screen.crownAnim->Object().ActiveSelf());
  EXPECT_LT(screen.containerCG->Alpha(), 0.5f);  // the result waits for the crown
  game.Seconds(2.5f);
  EXPECT_FALSE(screen.crownAnim->Object().ActiveSelf());
  EXPECT_FLOAT_EQ(screen.containerCG->Alpha(), 1);
  EXPECT_TRUE(screen.crownImage->ActiveSelf());

  // Replaying the crowned level without a new diamond: no crown.
  game.Tap("OnClickReplay");
  game.publisher.FinishAdvert();
  game.Seconds(1.2f);
  game.FirstLine();
  game.EndRun(true);
  EXPECT_FALSE(screen.crownAnim->Object().ActiveSelf());
  EXPECT_FLOAT_EQ(screen.containerCG->Alpha(), 1);
}

TEST(GameEndScreen, ACrownLeftBeforeItsEndLeavesTheNextGameEndWhole) {
  RunScreens game("game_end_crown_left");
  WinTheThirdDiamond(game);
  GameEndScreen& screen = game.GameEnd();
  ASSERT_TRUE(screen.crownAnim->Object().ActiveSelf());
  game.BackKey();  // the screen has stood 0.7 s: it closes before the 1.6 s clip ends
  game.Seconds(1.2f);
  ASSERT_EQ(game.Current(), UIMenus::LevelSelect);

  game.Play([] { return LevelCommon::LoadSetLevel(1); });
  game.FirstLine();
  game.EndRun(false);
  ASSERT_EQ(game.Current(), UIMenus::GameEnd);
  EXPECT_FALSE(screen.crownAnim->Object().ActiveSelf());
  EXPECT_FLOAT_EQ(screen.containerCG->Alpha(), 1);
  EXPECT_EQ(screen.deathCounter->GetText(), "1");
  game.Tap("OnClickReplay");
  EXPECT_EQ(game.publisher.adverts.size(), 1U);
}

TEST(GameEndScreen, AsksForAReviewAfterEverySetLevelOnceFiveCrownsAreHeld) {
  for (int crowns : {4, 5}) {
    SCOPED_TRACE(crowns);
    RunScreens game("game_end_review_" + std::to_string(crowns));
    CrownLevels(crowns);
    game.Play([] { return LevelCommon::LoadSetLevel(6); });
    game.EndRun(false);
    EXPECT_EQ(game.publisher.reviewRequests, crowns >= 5 ? 1 : 0);
    // The first unlock asks through the same door.
    GameSettings::CheckFirstUnlock();
    EXPECT_EQ(game.publisher.reviewRequests, crowns >= 5 ? 2 : 1);
  }
}

}  // namespace
}  // namespace run_screens_test
