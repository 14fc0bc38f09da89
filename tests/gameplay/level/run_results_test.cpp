// What a finished run writes depends on its mode: a finish over the bounce target is
// no win, and only the community levels call a better distance a new record.
#include <gtest/gtest.h>

#include "content/sheet_community_levels.h"
#include "content/sheet_minimum_bounce_levels.h"
#include "core/data.h"
#include "core/score_manager.h"
#include "level_fixture.h"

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

}  // namespace
}  // namespace level_test
