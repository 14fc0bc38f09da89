/*
 * Checks that the last level played is kept in the preferences and that a stored value is tested
 * against its table when it is read. One test goes through the setter, the other writes the
 * preferences directly.
 */
#include <gtest/gtest.h>

#include "core/game_settings.h"
#include "menus_fixture.h"
#include "ui/screens/level_select_screen_last_played.h"

namespace {

using LastPlayed = menus_test::MenusTest;

TEST_F(LastPlayed, NoneUntilALevelIsStoredThenKeptForEveryList) {
  EXPECT_EQ(LastPlayedLevel::Position(), -1);
  EXPECT_FALSE(LastPlayedLevel::WasCommunity());
  LastPlayedLevel::SetPosition(30);
  EXPECT_EQ(LastPlayedLevel::Position(), 30);
  EXPECT_EQ(GameSettings::GetPrefs<int>("last_played", -1), 30);
}

TEST_F(LastPlayed, AStoredPositionOutsideItsTableCountsAsNone) {
  struct Case {
    int stored;
    bool community;
    int reads;
  };
  // Position 119 is the last of the 120 set levels and 2 the last of the three community levels,
  // so 120 and 3 are the first to read as -1. The same 30 that is good in the set table is out of
  // range for community.
  const Case cases[] = {
      {119, false, 119}, {120, false, -1}, {-7, false, -1},
      {2, true, 2},      {3, true, -1},    {30, true, -1},
  };
  for (const Case& c : cases) {
    GameSettings::SetPrefs<int>("last_played", c.stored);
    GameSettings::SetPrefs<bool>("last_community", c.community);
    EXPECT_EQ(LastPlayedLevel::Position(), c.reads)
        << c.stored << (c.community ? " community" : "");
  }
}

}  // namespace
