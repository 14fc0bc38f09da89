/*
 * Checks how achievement progress is stored, capped and reported, and how counts of unique items
 * turn into text and back. Most achievement tests build a GamesLaunch for an empty store, filled
 * tables and a log, drive a DAchievement, then read its progress back from GameSettings under its
 * ProgressKey. A reported unlock is recognised by counting one log line. The text form is tested
 * by itself at the end, because AddUniqueItem saves the items in that form.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/game_settings.h"
#include "games_fixture.h"
#include "services/games/games_service_ids.h"
#include "services/games/unique_item_counts.h"

namespace {

constexpr const char* kUnlockLine = "Couldn't unlock on Achievement online";

// The default of -1 tells a key that was never written from a stored progress of 0.
int Stored(const DAchievement& a) { return GameSettings::GetPrefs(a.ProgressKey(), -1); }

TEST(Achievements, TheTableHoldsTheTargetsAndIds) {
  GamesLaunch launch;
  EXPECT_EQ(launch.achievements.Length(), 36);
  EXPECT_EQ(launch.achievements.Endless_500().valueToUnlock, 1000);
  EXPECT_EQ(launch.achievements.Die_5().valueToUnlock, 10);
  EXPECT_EQ(launch.achievements.DailyEndless_100().valueToUnlock, 50);
  EXPECT_EQ(launch.achievements.Finish_25Deaths().idApple, "com.korvwerk.quibbly.25_deaths");
  EXPECT_NE(launch.achievements.Item("Community_Level_03"), nullptr);
  EXPECT_EQ(launch.achievements.Item("Community_Level_04"), nullptr);
}

TEST(Achievements, GooglePlayIdsComeFromTheInstalledSettings) {
  engine::ScopedServiceStore services;
  // The ids go in before Init fills the tables. A row without an installed id, such as Die_50,
  // ends up with an empty one.
  GamesServiceIds::Install({.achievements = {{"ShareSocial", "CgkIabcdefghijklmn"}},
                            .leaderboards = {{"Survival", "CgkIzyxwvutsrqponm"}}});
  DataTypes::SheetAchievements achievements;
  achievements.Init();
  DataTypes::SheetLeaderboards boards;
  boards.Init();
  EXPECT_EQ(achievements.ShareSocial().idGooglePlay, "CgkIabcdefghijklmn");
  EXPECT_EQ(achievements.Die_50().idGooglePlay, "");
  EXPECT_EQ(boards.Survival().idGooglePlay, "CgkIzyxwvutsrqponm");
}

TEST(Achievements, ProgressRisesOrFallsOnlyAsAskedAndStopsAtTheTarget) {
  struct Case {
    int stored;
    int value;
    bool evenIfGreater;
    int expected;
  };
  // With 7 stored, a 5 is ignored unless evenIfGreater is set. A 150 is cut to the target of 100,
  // and just the cases that end there log the unlock line.
  for (Case c : {Case{7, 5, false, 7}, Case{7, 5, true, 5}, Case{5, 0, true, 0},
                 Case{0, 150, false, 100}, Case{99, 150, true, 100}}) {
    GamesLaunch launch;
    DAchievement& bounce = launch.achievements.Bounce_100();
    // The progress is written behind the achievement's back, so currentValue can match below only
    // if the call reads the store first.
    GameSettings::SetPrefs(bounce.ProgressKey(), c.stored);
    bounce.SetAchievementValue(c.value, c.evenIfGreater);
    EXPECT_EQ(Stored(bounce), c.expected) << c.stored << " then " << c.value;
    EXPECT_EQ(bounce.currentValue, c.expected);
    EXPECT_EQ(launch.log.Count(kUnlockLine), c.expected == 100 ? 1 : 0);
  }
}

TEST(Achievements, IncrementsCountFromTheStoredProgress) {
  GamesLaunch launch;
  DAchievement& under10 = launch.achievements.Under10();
  GameSettings::SetPrefs(under10.ProgressKey(), 3);
  under10.IncrementAchievement(1);
  EXPECT_EQ(Stored(under10), 4);
  under10.IncrementAchievement(1);
  EXPECT_TRUE(under10.IsUnlocked());
  EXPECT_FALSE(under10.IsUnlockedOnline());
  EXPECT_EQ(launch.log.Count(kUnlockLine), 1);

  GameSettings::DeleteAll();  // a reset of all progress is seen at the next update
  under10.IncrementAchievement(1);
  // A count remembered in memory would give more than 1 here.
  EXPECT_EQ(Stored(under10), 1);
}

TEST(Achievements, AtTheTargetEveryNewValueReportsTheUnlockAgainButTheSameValueDoesNot) {
  GamesLaunch launch;
  DAchievement& bounce = launch.achievements.Bounce_100();
  GameSettings::SetPrefs(bounce.ProgressKey(), 100);
  // The value asked for, 101, differs from the stored 100, so the unlock is reported although the
  // capped progress stays the same.
  bounce.IncrementAchievement(1);
  EXPECT_EQ(Stored(bounce), 100);
  EXPECT_EQ(launch.log.Count(kUnlockLine), 1);
  bounce.SetAchievementValue(100, false);
  EXPECT_EQ(launch.log.Count(kUnlockLine), 1);
  bounce.IncrementAchievement(2'147'483'647);  // no overflow past the top
  EXPECT_EQ(Stored(bounce), 100);
}

TEST(Achievements, UnlockingDirectlyKeepsTheProgressItHad) {
  GamesLaunch launch;
  DAchievement& share = launch.achievements.ShareSocial();
  share.UnlockAchievement();
  // This reads 0 and not the default of -1, so the key exists although no progress was made.
  EXPECT_EQ(Stored(share), 0);
  EXPECT_EQ(share.currentValue, 0);
  EXPECT_EQ(launch.log.Count(kUnlockLine), 1);
}

TEST(Achievements, UniqueItemsCountDistinctItemsOrRepeatsOfOne) {
  GamesLaunch launch;
  DAchievement& daily = launch.achievements.Daily_10();
  using Condition = DAchievement::UniqueItemAchievementCondition;
  daily.AddUniqueItem("mon", Condition::UseCountOfItems, false);
  daily.AddUniqueItem("tue", Condition::UseCountOfItems, false);
  daily.AddUniqueItem("mon", Condition::UseCountOfItems, false);
  // Three calls name two distinct items, so the progress is 2, while the saved text still counts
  // the second "mon".
  EXPECT_EQ(Stored(daily), 2);
  EXPECT_EQ(GameSettings::GetPrefs<std::string>(daily.UniqueItemsKey(), ""), "mon:2,tue:1");
  // This condition takes the item's own count as progress: "mon" rises from 2 to 3. Counting
  // distinct items would have left 2.
  daily.AddUniqueItem("mon", Condition::UseValueOfSingleItem, false);
  EXPECT_EQ(Stored(daily), 3);
}

TEST(UniqueItemCounts, TextFormReadsBackInOrderAndAddsRepeats) {
  EXPECT_TRUE(UniqueItemsFromText("").empty());
  EXPECT_EQ(UniqueItemsToText({}), "");
  UniqueItemCounts two{{"a", 1}, {"b", 2}};
  EXPECT_EQ(UniqueItemsFromText("a:1,b:2"), two);
  EXPECT_EQ(UniqueItemsFromText(UniqueItemsToText({{"z", 3}, {"a", 1}})),
            (UniqueItemCounts{{"z", 3}, {"a", 1}}));
  // The later a:4 is added to the earlier entry, 1 + 4 = 5, and does not replace it.
  EXPECT_EQ(UniqueItemsFromText("a:1,b:2,a:4"), (UniqueItemCounts{{"a", 5}, {"b", 2}}));
}

TEST(UniqueItemCounts, ADamagedTextKeepsWhatStillReads) {
  // An entry with a count that is no number, or with no colon, is dropped alone and its neighbours
  // are kept.
  EXPECT_EQ(UniqueItemsFromText("a:x,b:2"), (UniqueItemCounts{{"b", 2}}));
  EXPECT_EQ(UniqueItemsFromText("a:1,b"), (UniqueItemCounts{{"a", 1}}));
  // One more than 2147483647 does not fit a 32-bit int, so the count stays at the top.
  EXPECT_EQ(UniqueItemsFromText("a:2147483647,a:1"), (UniqueItemCounts{{"a", 2147483647}}));
}

}  // namespace
