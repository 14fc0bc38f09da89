/*
 * Tests how collected coins earn unlock points and how points are spent on themes and characters.
 * Writing a new coin total compares it with the stored one and may earn a point; unlocking a row
 * spends one, marks the row's id in the preferences and may ask for a review. The fixture sets up
 * stored totals directly and counts the prompts through a hook.
 */
#include <gtest/gtest.h>

#include <limits>

#include "content/sheet_characters.h"
#include "content/sheet_themes.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "store_fixture.h"
#include "support/store_hooks.h"

namespace {

class Unlocks : public store_test::StoreTest {
 protected:
  // Writes the coin total over a stored one, as one write of the game.
  static void Coins(std::int32_t before, std::int32_t after) {
    // The plain preference write earns no points, so the points checked afterwards come from the
    // second write alone.
    GameSettings::SetPrefs("coinsCollected", before);
    GameSettings::SetCoinsCollected(after);
  }
  void PromptAnswers(bool shown) {
    // Replaces the hooks of the launch, so the first one must again answer true to keep progress
    // recorded. The second counts the calls and reports whether the prompt was shown.
    GameSettings::SetHooks(test_support::StoreHooks([] { return true; },
                                                    [this, shown] {
                                                      ++prompts;
                                                      return shown;
                                                    }));
  }
  int prompts = 0;
};

TEST_F(Unlocks, AFreshInstallHasTheFirstThemeAndCharacterOnly) {
  EXPECT_EQ(GameSettings::CoinsCollected(), 0);
  EXPECT_EQ(GameSettings::NextUnlockAmount(), 3);
  EXPECT_EQ(GameSettings::PreviousUnlockAmount(), 0);
  EXPECT_EQ(GameSettings::UnlockPoints(), 0);
  EXPECT_TRUE(GameSettings::CheckThemeUnlocked(&Data::Themes().Item(0)));
  EXPECT_TRUE(GameSettings::CheckCharacterUnlocked(&Data::Characters().Item(0)));
  EXPECT_FALSE(GameSettings::CheckThemeUnlocked(&Data::Themes().Item(1)));
  EXPECT_FALSE(GameSettings::CheckCharacterUnlocked(&Data::Characters().Item(1)));
  EXPECT_FALSE(GameSettings::CheckThemeUnlocked(nullptr));
}

TEST_F(Unlocks, AWriteThatMovesTheNextThresholdEarnsOnePoint) {
  struct Case {
    std::int32_t before, after, points;
  };
  // Going from 0 to 12 passes 3, 6 and 12 in one write, yet earns one point. From 4 to 5 the next
  // threshold stays 6, and past 3111 there is none left to earn.
  for (const Case& c :
       {Case{2, 3, 1}, Case{4, 5, 0}, Case{0, 12, 1}, Case{3110, 3111, 1}, Case{3111, 3200, 0}}) {
    // Points add up over writes, so each case starts again from zero.
    GameSettings::SetUnlockPoints(0);
    Coins(c.before, c.after);
    EXPECT_EQ(GameSettings::UnlockPoints(), c.points) << c.before << " to " << c.after;
  }
  GameSettings::SetUnlockPoints(0);
  GameSettings::SetPrefs("coinsCollected", std::int32_t{0});
  // Twelve separate writes are compared one by one, so here each threshold passed earns its own
  // point.
  for (std::int32_t total = 1; total <= 12; ++total) GameSettings::SetCoinsCollected(total);
  EXPECT_EQ(GameSettings::UnlockPoints(), 3) << "coins one at a time pass 3, 6 and 12";
}

TEST_F(Unlocks, TheCoinTotalStaysAtTheLargestIntInsteadOfOverflowing) {
  constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
  GameSettings::SetCoinsCollected(kLargest - 1);
  // Adding 3 would end two above the largest int; the total stops at the limit instead.
  GameSettings::AddCoinsCollected(3);
  EXPECT_EQ(GameSettings::CoinsCollected(), kLargest);
  GameSettings::AddCoinsCollected(1);
  EXPECT_EQ(GameSettings::CoinsCollected(), kLargest);
}

TEST_F(Unlocks, ThresholdsAroundATotal) {
  struct Case {
    std::int32_t total, next, previous;
  };
  // A total equal to a threshold has passed it: 174 is its own previous amount and 207 comes next.
  // Past the last one, next is -1 and previous goes back to 0, not to 3111.
  for (const Case& c :
       {Case{174, 207, 174}, Case{3110, 3111, 3078}, Case{3200, -1, 0}, Case{2, 3, 0}}) {
    GameSettings::SetPrefs("coinsCollected", c.total);
    EXPECT_EQ(GameSettings::NextUnlockAmount(), c.next) << c.total;
    EXPECT_EQ(GameSettings::PreviousUnlockAmount(), c.previous) << c.total;
  }
}

TEST_F(Unlocks, UnlockingSpendsAPointUnderTheRowId) {
  const auto* blueMoon = Data::Themes().Item("Blue Moon");
  ASSERT_NE(blueMoon, nullptr);
  GameSettings::SetUnlockPoints(1);
  GameSettings::SetThemeUnlocked(*blueMoon);
  EXPECT_EQ(GameSettings::UnlockPoints(), 0);
  EXPECT_EQ(GameSettings::GetPrefs("UL_Blue Moon", std::int32_t{0}), 1);
  Relaunch();  // the tables are built anew with the launch
  // The row is looked up again, because the pointer taken before the relaunch belongs to the old
  // tables.
  EXPECT_TRUE(GameSettings::CheckThemeUnlocked(Data::Themes().Item("Blue Moon")));
  const auto& character = Data::Characters().Item(1);
  GameSettings::SetPrefs("UL_" + character.id, std::int32_t{2});
  EXPECT_FALSE(GameSettings::CheckCharacterUnlocked(&character)) << "only 1 means unlocked";
}

TEST_F(Unlocks, TheReviewPromptIsAskedAfterUnlocksUntilItIsShown) {
  store_test::LogCapture log;
  PromptAnswers(false);
  GameSettings::SetCharacterUnlocked(Data::Characters().Item(1));
  GameSettings::SetCharacterUnlocked(Data::Characters().Item(2));
  // The first prompt was not shown, so the second unlock asks again.
  EXPECT_EQ(prompts, 2);
  EXPECT_TRUE(log.Heard("NEVER SHOWN FIRST UNLOCK RATE PROMPT"));
  PromptAnswers(true);
  GameSettings::SetThemeUnlocked(Data::Themes().Item(1));
  EXPECT_TRUE(log.Heard("DID SHOW FIRST UNLOCK RATE PROMPT"));
  // Drops the earlier lines, or the old NEVER SHOWN message would fail the check below.
  log.lines.clear();
  GameSettings::SetThemeUnlocked(Data::Themes().Item(2));
  // The third prompt was shown, so this fourth unlock doesn't ask; it still logs its check.
  EXPECT_EQ(prompts, 3);
  ASSERT_FALSE(log.lines.empty());
  EXPECT_FALSE(log.Heard("NEVER SHOWN"));
  EXPECT_TRUE(log.Heard("CHECK FIRST UNLOCK"));
}

}  // namespace
