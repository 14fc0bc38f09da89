/*
 * Tests the numbers of the run in progress and how they flow into the lasting totals. Distance,
 * time, bounces and coins gather in shared state, UpdateToTotalStats adds what is new in them to
 * the totals, and a death reset or a full reset then prepares the next try. The order matters: a
 * run has to be added before its numbers are reset.
 */
#include <gtest/gtest.h>

#include <limits>

#include "content/sheet_minimum_bounce_levels.h"
#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/score_manager.h"
#include "core/score_manager_state.h"
#include "store_fixture.h"

namespace {

using RunNumbers = store_test::StoreTest;

TEST_F(RunNumbers, DistanceOnlyGrowsAndTheFirstValueMarksTheRestart) {
  // -1 is ignored, 5 becomes both the distance and the restart mark, 3 is dropped as smaller, and
  // 7 moves the distance alone.
  ScoreManager::SetCurrentDistance(-1.0f);
  ScoreManager::SetCurrentDistance(5.0f);
  ScoreManager::SetCurrentDistance(3.0f);
  ScoreManager::SetCurrentDistance(7.0f);
  EXPECT_EQ(ScoreManager::CurrentDistance(), 7.0f);
  EXPECT_EQ(ScoreManager::RestartDistance(), 5.0f) << "-1 must not count as the first distance";

  // The death reset also forgets the restart mark, so the next distance, 12, sets a new one and 20
  // then counts as 20 - 12 = 8.
  ScoreManager::DeathResetGeneralStats();
  ScoreManager::SetCurrentDistance(12.0f);  // restarted at a checkpoint
  EXPECT_EQ(ScoreManager::RestartDistance(), 12.0f);
  EXPECT_EQ(ScoreManager::DistanceSinceRestart(), 0.0f);
  ScoreManager::SetCurrentDistance(20.0f);
  EXPECT_EQ(ScoreManager::DistanceSinceRestart(), 8.0f);
}

TEST_F(RunNumbers, TimeSurvivesADeathResetButNotAFullOne) {
  ScoreManager::SetCurrentTime(4.0f);
  // A smaller time is ignored like a smaller distance, so setting 0 can't clear the clock; that
  // takes the full reset.
  ScoreManager::SetCurrentTime(0.0f);
  EXPECT_EQ(ScoreManager::CurrentTime(), 4.0f);
  ScoreManager::BallBounced();
  ScoreManager::SetCurrentCoins(2);
  ScoreManager::DeathResetGeneralStats();
  EXPECT_EQ(ScoreManager::CurrentTime(), 4.0f);
  EXPECT_EQ(ScoreManager::CurrentBounces(), 0);
  EXPECT_EQ(ScoreManager::CurrentCoins(), 0);
  ScoreManager::FullResetGeneralStats();
  EXPECT_EQ(ScoreManager::CurrentTime(), 0.0f);
}

TEST_F(RunNumbers, ARunIsAddedToTheTotalsOnceAndTheTotalsPersist) {
  ScoreManager::BallBounced();
  ScoreManager::BallBounced();
  // The first distance is the restart mark, so the run adds 4.5 - 1.0 = 3.5 and not 4.5.
  ScoreManager::SetCurrentDistance(1.0f);
  ScoreManager::SetCurrentDistance(4.5f);
  ScoreManager::SetCurrentTime(10.0f);
  ScoreManager::UpdateToTotalStats();
  // Nothing has changed since the first call, so this one must add nothing.
  ScoreManager::UpdateToTotalStats();
  EXPECT_EQ(ScoreManager::TotalBounces(), 2);
  EXPECT_EQ(ScoreManager::TotalDistance(), 3.5);
  EXPECT_EQ(ScoreManager::TotalTime(), 10.0);
  Relaunch();
  EXPECT_EQ(ScoreManager::TotalBounces(), 2);
  EXPECT_EQ(ScoreManager::TotalDistance(), 3.5);
  EXPECT_EQ(ScoreManager::TotalTime(), 10.0);
}

// A checkpoint restart keeps the run time; each death used to add all of it again.
TEST_F(RunNumbers, CheckpointRestartsAddEachSecondToTheTotalTimeOnce) {
  ScoreManager::SetCurrentTime(10.0f);
  ScoreManager::UpdateToTotalStats();  // first death
  ScoreManager::DeathResetGeneralStats();
  // The clock went on from 10, so the second death adds 15 - 10 = 5 seconds.
  ScoreManager::SetCurrentTime(15.0f);
  ScoreManager::UpdateToTotalStats();  // second death, from the checkpoint
  EXPECT_EQ(ScoreManager::TotalTime(), 15.0);
  // The full reset must also forget how much time was already added; the new run then gives its
  // whole 3 seconds, 15 + 3 = 18.
  ScoreManager::FullResetGeneralStats();
  ScoreManager::SetCurrentTime(3.0f);
  ScoreManager::UpdateToTotalStats();  // a new run from the start
  EXPECT_EQ(ScoreManager::TotalTime(), 18.0);
}

TEST_F(RunNumbers, BouncesStayAtTheLargestIntInsteadOfOverflowing) {
  // Sets the shared state directly, as bouncing up to the limit would take over two billion calls.
  ScoreState().currentBounces = std::numeric_limits<int>::max() - 1;
  ScoreManager::BallBounced();
  ScoreManager::BallBounced();
  EXPECT_EQ(ScoreManager::CurrentBounces(), std::numeric_limits<int>::max());
}

TEST_F(RunNumbers, BouncesLeftMayGoBelowZero) {
  const auto& level = Data::MinimumBounceLevels().Item(0);
  for (int i = 0; i < level.bounceTarget + 2; ++i) ScoreManager::BallBounced();
  EXPECT_EQ(ScoreManager::BouncesRemaining(level.id), -2);
}

TEST_F(RunNumbers, TotalDeathsCountSetLevelsAndTheThreeGeneratedModesOnly) {
  ScoreManager::IncrementDeathsForSetLevel(Data::SetLevels().Item(0).id);
  ScoreManager::IncrementDeathsForSetLevel(Data::SetLevels().Item(5).id);
  ScoreManager::IncrementDeathsForMarathon();
  ScoreManager::IncrementDeathsForDaily();
  ScoreManager::IncrementDeathsForDailyEndless();
  ScoreManager::IncrementDeathsForSurvival();
  ScoreManager::IncrementDeathsForMinBounceLevel(Data::MinimumBounceLevels().Item(0).id);
  // Seven deaths were counted, but those of survival and the minimum bounce level are left out: 2
  // + 1 + 1 + 1 = 5.
  EXPECT_EQ(ScoreManager::TotalDeaths(), 5);
}

}  // namespace
