/*
 * Tests the lasting records that ScoreManager keeps in the preferences: finished levels, pickups,
 * best values and death counts, and the unlock rules worked out from them. The fixture turns level
 * numbers into the row ids that the records are stored under and gives short names to finishing,
 * crowning and opening a level. Relaunches show which values reach the disk, and raw key lookups
 * show how they are spelled and whether a reset left them in place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "content/sheet_level_sets.h"
#include "content/sheet_minimum_bounce_levels.h"
#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "engine/platform/preferences.h"
#include "store_fixture.h"

namespace {

class Records : public store_test::StoreTest {
 protected:
  // Levels are numbered from 0 over all sets, while the records go by the row's id, so a number
  // has to be turned into an id first.
  static std::string Id(int levelNum) { return Data::SetLevels().Item(levelNum).id; }
  static void Finish(int levelNum) { ScoreManager::SetLevelCompleted(Id(levelNum)); }
  // Takes pickups 0, 1 and 2, which makes the level perfect but doesn't finish it.
  static void Crown(int levelNum) {
    for (int pickup = 0; pickup < 3; ++pickup)
      ScoreManager::SetCollectedForSetLevel(Id(levelNum), pickup);
  }
  // With crowns left at 0, just the finished levels or a follow can open the level.
  static bool Open(int levelNum, int crowns = 0) {
    return ScoreManager::IsLevelUnlocked(levelNum, crowns);
  }
  // The first level of the first set that opens with crowns.
  static int FirstCrownLevel() {
    for (int set = 0; set < Data::LevelSets().Length(); ++set) {
      // Sets hold twelve levels each, so set 3 would start at level 36.
      if (Data::LevelSets().Item(set).unlockType == DLevelSet::eUnlockType::Crowns) return set * 12;
    }
    // ADD_FAILURE marks the test as failed but doesn't end it, so a value must still be returned.
    ADD_FAILURE() << "no crown set";
    return 0;
  }
};

TEST_F(Records, FinishedLevelsOpenTheNextOneOrTheOneAfter) {
  EXPECT_TRUE(Open(0));
  EXPECT_FALSE(Open(1));
  Finish(0);
  EXPECT_TRUE(Open(1));
  EXPECT_FALSE(Open(3)) << "levels 1 to 3 need the level just before";
  Finish(2);
  EXPECT_TRUE(Open(3));
  EXPECT_TRUE(Open(4)) << "level 4 opens when level 2 is done";
  // Level 11 is not finished: level 12 opens through level 10, two before it, across the border
  // between two sets.
  Finish(10);
  EXPECT_TRUE(Open(12)) << "the first level of a set follows the same rule";
  EXPECT_FALSE(Open(-1));
  // The length is one past the last level, and no number of crowns opens a level that doesn't
  // exist.
  EXPECT_FALSE(Open(Data::SetLevels().Length(), 1000));
}

TEST_F(Records, ACrownSetOpensWholeAtItsCostOrByAFollow) {
  const int first = FirstCrownLevel();
  const auto& set = Data::LevelSets().Item(first / 12);
  const int cost = static_cast<int>(set.unlockCost);
  // Finishing the two levels before would open an ordinary level, so the closed answer below comes
  // from the crown rule alone.
  for (int level = first - 2; level < first; ++level) Finish(level);
  EXPECT_FALSE(Open(first, cost - 1)) << "finished levels don't open a crown set";
  EXPECT_TRUE(Open(first, cost));
  // The twelfth and last level of the set opens at the same cost as its first.
  EXPECT_TRUE(Open(first + 11, cost));
  // The follow is kept on the set, not on a level, so it opens a level in the middle with no
  // crowns at all.
  set.SetWasUnlockedViaTwitter(true);
  EXPECT_TRUE(Open(first + 5, 0));
}

TEST_F(Records, NextLevelIsOfferedWhenEitherOfTheNextTwoIsOpen) {
  // Nothing is finished yet, so levels 6 and 7 are both closed.
  EXPECT_FALSE(ScoreManager::CanGoToNextSetLevel(5));
  Finish(4);  // opens level 6 but not level 7
  EXPECT_TRUE(ScoreManager::CanGoToNextSetLevel(5));
}

TEST_F(Records, BetterValuesAreKeptAndTiesCountAsBetter) {
  const std::string id = Id(0);
  // For times and bounces lower is better, for checkpoints, survival and distance higher. The
  // setters return whether the value was taken, and the first one is taken with nothing stored to
  // beat.
  EXPECT_TRUE(ScoreManager::SetTimeForSetLevel(id, 20.0f));
  EXPECT_FALSE(ScoreManager::SetTimeForSetLevel(id, 25.0f));
  // An equal time returns true as well, so true doesn't prove that the record moved.
  EXPECT_TRUE(ScoreManager::SetTimeForSetLevel(id, 20.0f));
  EXPECT_EQ(ScoreManager::GetTimeForSetLevel(id), 20.0f);

  EXPECT_TRUE(ScoreManager::SetMinBounceBest("Escalator", 7));
  EXPECT_FALSE(ScoreManager::SetMinBounceBest("Escalator", 9));
  EXPECT_TRUE(ScoreManager::SetMinBounceBest("Escalator", 5));
  EXPECT_EQ(ScoreManager::GetMinBouncesBest("Escalator"), 5);

  // -1 means that no checkpoint has been reached.
  EXPECT_EQ(ScoreManager::GetFurthestCheckpointForMarathon(), -1);
  EXPECT_TRUE(ScoreManager::SetFurthestCheckpointForMarathon(10));
  EXPECT_FALSE(ScoreManager::SetFurthestCheckpointForMarathon(5));
  EXPECT_EQ(ScoreManager::GetFurthestCheckpointForMarathon(), 10);

  EXPECT_TRUE(ScoreManager::SetSurvivalBest(8));
  EXPECT_FALSE(ScoreManager::SetSurvivalBest(3));
  EXPECT_TRUE(ScoreManager::SetDistanceForSetLevel(id, 4.0f));
  EXPECT_FALSE(ScoreManager::SetDistanceForSetLevel(id, 2.0f));
  // From here on the values come from the saved file, not from what the first launch held in
  // memory.
  Relaunch();
  EXPECT_EQ(ScoreManager::GetTimeForSetLevel(id), 20.0f);
  EXPECT_EQ(ScoreManager::GetBestSurvivalScore(), 8);
  EXPECT_EQ(ScoreManager::GetDistanceForSetLevel(id), 4.0f);
  EXPECT_EQ(ScoreManager::GetFurthestCheckpointForMarathon(), 10);
}

TEST_F(Records, EmptyIdsAnswerDefaultsAndStoreNothing) {
  ScoreManager::IncrementDeathsForSetLevel("");
  ScoreManager::IncrementDeathsForMinBounceLevel("");
  EXPECT_FALSE(ScoreManager::SetTimeForSetLevel("", 3.0f));
  EXPECT_FALSE(ScoreManager::SetMinBounceBest("", 3));
  EXPECT_EQ(ScoreManager::GetDeathsForSetLevel(""), 0);
  // An unset bounce record reads as -1, unlike a death count, which reads as 0.
  EXPECT_EQ(ScoreManager::GetMinBouncesBest(""), -1);
  // Keys are a prefix followed by the id, so a write with an empty id would leave the bare prefix
  // behind as a key.
  EXPECT_FALSE(Prefs().Has("set_deaths_"));
  EXPECT_FALSE(Prefs().Has("set_time_"));
  EXPECT_FALSE(Prefs().Has("minBounce_best_"));
}

TEST_F(Records, PickupsOutsideTheThreeNeverCount) {
  const std::string id = Id(3);
  // 3 and -1 lie just outside the valid pickups 0 to 2. The count of 1 below shows that neither
  // was taken for one of the three.
  ScoreManager::SetCollectedForSetLevel(id, 3);
  ScoreManager::SetCollectedForSetLevel(id, -1);
  ScoreManager::SetCollectedForSetLevel(id, 1);
  EXPECT_FALSE(ScoreManager::IsCollectedForSetLevel(id, 3));
  EXPECT_FALSE(ScoreManager::IsCollectedForSetLevel(id, -1));
  EXPECT_TRUE(ScoreManager::IsCollectedForSetLevel(id, 1));
  EXPECT_EQ(ScoreManager::GetCollectedCountForSetLevel(id), 1);
}

TEST_F(Records, CountsOverTheSetLevels) {
  EXPECT_EQ(ScoreManager::GetFurthestPlayedLevel(), 0);
  Crown(2);
  Crown(7);
  // Level 9 gets one pickup and is not finished: it adds to the total of 3 + 3 + 1 = 7, but not to
  // the perfect levels.
  ScoreManager::SetCollectedForSetLevel(Id(9), 0);
  Finish(0);
  Finish(7);
  EXPECT_EQ(ScoreManager::GetPerfectLevelCount(), 2);
  EXPECT_EQ(ScoreManager::GetTotalCollectedCountForSetLevel(), 7);
  EXPECT_EQ(ScoreManager::GetTotalCompletedSetLevels(), 2);
  // Level 7 is the highest finished one; the pickup in level 9 doesn't move the furthest level on.
  EXPECT_EQ(ScoreManager::GetFurthestPlayedLevel(), 7);
}

TEST_F(Records, DailyResetsStoreZerosRatherThanDeleting) {
  ScoreManager::IncrementDeathsForDaily();
  ScoreManager::SetTimeForDaily(30.0f);
  ScoreManager::SetDailyCompleted();
  ScoreManager::IncrementDeathsForDailyEndless();
  ScoreManager::SetDistanceForDailyEndless(9.0f);
  ScoreManager::ResetDaily();
  ScoreManager::ResetDailyEndless();
  // Makes the zeros below come from the disk, so the reset itself must have been saved.
  Relaunch();
  EXPECT_EQ(ScoreManager::GetDeathsForDaily(), 0);
  EXPECT_EQ(ScoreManager::GetTimeForDaily(), 0.0f);
  EXPECT_FALSE(ScoreManager::IsDailyComplete());
  EXPECT_EQ(ScoreManager::GetDeathsForDailyEndless(), 0);
  EXPECT_EQ(ScoreManager::GetDistanceForDailyEndless(), 0.0f);
  // Reading a value can't tell a stored zero from a default, so the keys themselves are looked up.
  for (const char* key : {"daily_deaths", "daily_time", "daily_done", "daily_played",
                          "dailyEndless_deaths", "dailyEndless_dist", "dailyEndless_played"}) {
    EXPECT_TRUE(Prefs().Has(key)) << key;
  }
}

TEST_F(Records, KeysKeepTheirStoredSpelling) {
  ScoreManager::SetSurvivalBest(4);
  ScoreManager::SetMinBounceLevelComplete("The Shining");
  ScoreManager::SetCollectedForSetLevel("Blue Moon", 2);
  // Saved progress is found by this exact spelling; changing a letter would make existing records
  // read as unset.
  EXPECT_TRUE(Prefs().Has("survial_best"));
  EXPECT_TRUE(Prefs().Has("minBounce_done_The Shining"));
  EXPECT_TRUE(Prefs().Has("set_pickup_2_Blue Moon"));
  EXPECT_EQ(ScoreManager::GetTotalCompletedMinBounceLevels(), 1);
}

// Counting one more at the largest int overflowed, which is undefined; it stays there.
TEST_F(Records, DeathCountsStayAtTheLargestIntInsteadOfOverflowing) {
  constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
  const std::string set = Id(0);
  const std::string minBounce = Data::MinimumBounceLevels().Item(0).id;
  // One row for each death counter: the key it is stored under, how to add one and how to read it
  // back.
  struct Counter {
    std::string key;
    std::function<void()> increment;
    std::function<int()> read;
  };
  // The lambdas hold the two ids by reference, so the ids must outlive this table.
  const Counter counters[] = {
      {"set_deaths_" + set, [&] { ScoreManager::IncrementDeathsForSetLevel(set); },
       [&] { return ScoreManager::GetDeathsForSetLevel(set); }},
      {"marathon_deaths", ScoreManager::IncrementDeathsForMarathon,
       ScoreManager::GetDeathsForMarathon},
      {"daily_deaths", ScoreManager::IncrementDeathsForDaily, ScoreManager::GetDeathsForDaily},
      {"dailyEndless_deaths", ScoreManager::IncrementDeathsForDailyEndless,
       ScoreManager::GetDeathsForDailyEndless},
      {"minBounce_deaths_" + minBounce,
       [&] { ScoreManager::IncrementDeathsForMinBounceLevel(minBounce); },
       [&] { return ScoreManager::GetDeathsForMinBounceLevel(minBounce); }},
      {"survival_deaths", ScoreManager::IncrementDeathsForSurvival,
       ScoreManager::GetDeathsForSurvival},
  };
  for (const Counter& counter : counters) {
    SCOPED_TRACE(counter.key);
    // Starts one below the limit: the first increment reaches it, and the next two would overflow
    // if they were added.
    GameSettings::SetPrefs(counter.key, kLargest - 1);
    counter.increment();
    EXPECT_EQ(counter.read(), kLargest);
    counter.increment();
    counter.increment();
    EXPECT_EQ(counter.read(), kLargest);
    // The stored number is checked as well, since a limit applied just on reading would hide a bad
    // one.
    EXPECT_EQ(GameSettings::GetPrefs(counter.key, std::int32_t{0}), kLargest);
  }
}

}  // namespace
