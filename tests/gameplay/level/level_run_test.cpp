#include <gtest/gtest.h>

#include "core/score_manager.h"
#include "gameplay/ball/ball.h"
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
  game.Drive({25, 0});
  game.Seconds(8);
  EXPECT_TRUE(game.Level().didWinLevel());
  EXPECT_TRUE(ScoreManager::IsSetLevelComplete("Bounce101"));
  EXPECT_GT(ScoreManager::GetTimeForSetLevel("Bounce101"), 0);
  EXPECT_EQ(game.gameEndSwitches, 1);
}

}  // namespace
}  // namespace level_test
