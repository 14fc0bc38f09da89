// What a finished run writes depends on its mode: a finish over the bounce target is
// no win, and only the community levels call a better distance a new record.
#include <gtest/gtest.h>

#include "content/sheet_community_levels.h"
#include "content/sheet_minimum_bounce_levels.h"
#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "gameplay/level/result_sheets.h"
#include "level_fixture.h"
#include "services/games/sheet_achievements.h"

namespace level_test {
namespace {

TEST(RunResults, AFinishOverTheBounceTargetIsNoWinButOffersItsBounces) {
  LevelGame game("results-over-target");
  const DMinimumBounceLevel& row = Data::MinimumBounceLevels().Item(0);
  ASSERT_NE(LevelCommon::LoadMinBounceSetLevel(0), nullptr);
  game.StartRun();
  game.StepAlongTrack(game.Track().levelPiecesCount() + 1);
  for (int i = 0; i <= row.bounceTarget; ++i) ScoreManager::BallBounced();
  ASSERT_LT(ScoreManager::BouncesRemaining(row.id), 0);
  game.CrossFinish();
  EXPECT_FALSE(game.Level().didWinLevel());
  EXPECT_FALSE(ScoreManager::IsMinBounceLevelComplete(row.id));
  EXPECT_EQ(ScoreManager::GetMinBouncesBest(row.id), row.bounceTarget + 1);
}

TEST(RunResults, ADeathIsANewRecordOnlyOnACommunityLevel) {
  struct Case {
    const char* name;
    bool community;
  };
  for (Case c : {Case{"set", false}, Case{"community", true}}) {
    SCOPED_TRACE(c.name);
    LevelGame game(std::string("results-death-") + c.name);
    LevelCommon* level =
        c.community ? LevelCommon::LoadCommunitySetLevel(Data::CommunityLevels().Item(0), 0)
                    : LevelCommon::LoadSetLevel(0);
    ASSERT_NE(level, nullptr);
    game.StartRun();
    game.StepAlongTrack(2);
    game.DropOffTrack();
    ASSERT_TRUE(game.Level().didBallDie());
    EXPECT_GT(ScoreManager::GetDistanceForSetLevel(game.Level().LevelName()), 1.0f);
    EXPECT_EQ(game.Level().isNewBestTime(), c.community);
  }
}

// Every result, a win as well as a death, counts towards the deaths achievements; a
// result within 10 of the restart counts towards Under10 and a longer one sets it back
// to 0; Finish_25Deaths holds the deaths of the level object, kept across restarts.
TEST(RunResults, EveryResultCountsForTheAchievementsOfAllModes) {
  LevelGame game("results-achievements");
  DataTypes::SheetSetLevels& levels = Data::SetLevels();
  int longest = 0;
  for (int i = 1; i < levels.Length(); ++i) {
    if (levels.Item(i).templateName == "LongLongLong") longest = i;
  }
  ASSERT_NE(LevelCommon::LoadSetLevel(longest), nullptr);
  DataTypes::SheetAchievements& rows = result_sheets::Achievements();
  auto progress = [](const DAchievement& row) {
    return GameSettings::GetPrefs(row.ProgressKey(), 0);
  };
  game.StartRun();
  game.StepAlongTrack(2);
  game.DropOffTrack();
  ASSERT_TRUE(game.Level().didBallDie());
  EXPECT_EQ(progress(rows.Die_5()), 1);
  EXPECT_EQ(progress(rows.Under10()), 1);
  EXPECT_EQ(progress(rows.Finish_25Deaths()), 1);

  game.StartRun();
  ASSERT_GT(game.Track().levelPiecesCount(), 10);
  game.StepAlongTrack(game.Track().levelPiecesCount() + 1);
  game.CrossFinish();
  ASSERT_TRUE(game.Level().didWinLevel());
  EXPECT_EQ(progress(rows.Die_5()), 2);
  EXPECT_EQ(progress(rows.Under10()), 0);
  EXPECT_EQ(progress(rows.Finish_25Deaths()), 1);
}

}  // namespace
}  // namespace level_test
