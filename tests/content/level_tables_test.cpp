/*
 * Pins the contents of the four level tables and the links between them. Rows are reached by
 * position, by key text and by named getter, and comparing addresses proves that the three routes
 * lead to the same row. Template names are the shared thread: minimum bounce levels reuse those of
 * set levels, while the keys of the tables are kept apart. A final test holds the getter names of
 * all four row lists against the key rule.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/sheet_community_levels.h"
#include "content/sheet_level_sets.h"
#include "content/sheet_minimum_bounce_levels.h"
#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "engine/scene/service_store.h"
#include "getter_name.h"

using namespace DataTypes;

namespace {

// Takes its argument by value, so the row's key is left untouched.
std::string WithoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

}  // namespace

TEST(SetLevels, KeepTheirKeysAndTemplatesInPlayOrder) {
  engine::ScopedServiceStore services;
  SheetSetLevels& levels = Data::SetLevels();
  // Stops the test on a wrong length, since the fixed positions below would otherwise reach
  // different rows or none.
  ASSERT_EQ(levels.Length(), 120);
  EXPECT_EQ(levels.Item(0).id, "Bounce101");
  EXPECT_EQ(levels.Item(119).id, "Endure And Survive");
  EXPECT_EQ(levels.Item(21).id, "Checkpoint");
  EXPECT_EQ(levels.Item(21).templateName, "CheckpointIntro");
  EXPECT_EQ(levels.Item("Smash n Bounce"), &levels.Item(28));
  // Lookup wants the key as written in the row; the getter's name is not a second key.
  EXPECT_EQ(levels.Item("SmashNBounce"), nullptr);
  EXPECT_EQ(&levels.SmashNBounce(), &levels.Item(28));
  EXPECT_EQ(&levels.ShortNSweet(), &levels.Item(72));
  EXPECT_EQ(&levels.Sturn(), &levels.Item(99));
  EXPECT_EQ(&levels.SnakeII(), &levels.Item(53));
  // The template keeps the hyphen that the getter's name has to lose.
  EXPECT_EQ(levels.Sturn().templateName, "S-turn");
}

TEST(SetLevels, TemplateIsTheKeyWithoutBlanksSaveForFiveLevels) {
  engine::ScopedServiceStore services;
  // Collects positions rather than failing at the first difference, so a mismatch shows the whole
  // set. Row 21 is one: its key is "Checkpoint" but its template is "CheckpointIntro".
  std::set<int> differing;
  for (int i = 0; i < Data::SetLevels().Length(); ++i) {
    const SetLevels& row = Data::SetLevels().Item(i);
    if (row.templateName != WithoutBlanks(row.id)) differing.insert(i);
  }
  EXPECT_EQ(differing, (std::set<int>{21, 42, 53, 61, 69}));
  EXPECT_EQ(Data::SetLevels().Item(69).templateName, "StairsToTheChute");
  EXPECT_EQ(Data::SetLevels().Item(42).templateName, "TheMines");
  EXPECT_EQ(Data::SetLevels().Item(61).templateName, "Breakout");
}

TEST(MinimumBounceLevels, ReuseSetLevelTemplatesUnderKeysOfTheirOwn) {
  engine::ScopedServiceStore services;
  SheetMinimumBounceLevels& levels = Data::MinimumBounceLevels();
  ASSERT_EQ(levels.Length(), 12);
  // Guards the dereference that follows, as Item returns null for an unknown key.
  ASSERT_NE(levels.Item("The Shining"), nullptr);
  EXPECT_EQ(levels.Item("The Shining")->bounceTarget, 4);
  EXPECT_EQ(Data::SetLevels().Item("The Shining"), nullptr);
  // Entry i is the position of the set level whose template row i reuses, so row 0 shares its
  // template with set level 12. Adding or moving a row in either table means updating this list.
  const std::vector<int> setLevelWithTemplate = {12, 13, 17, 50, 23, 37, 36, 30, 42, 16, 73, 43};
  for (int i = 0; i < levels.Length(); ++i)
    EXPECT_EQ(levels.Item(i).templateName,
              Data::SetLevels().Item(setLevelWithTemplate[static_cast<size_t>(i)]).templateName)
        << levels.Item(i).id;
  EXPECT_EQ(levels.WayCool().bounceTarget, 6);
  EXPECT_EQ(levels.Whispers().bounceTarget, 10);
}

TEST(CommunityLevels, KeepTheMisspeltTemplateAndKeysApartFromSetLevels) {
  engine::ScopedServiceStore services;
  SheetCommunityLevels& levels = Data::CommunityLevels();
  ASSERT_EQ(levels.Length(), 3);
  // The spelling is expected letter for letter, so correcting it in the row alone fails here.
  EXPECT_EQ(levels.CitySkyline().templateName, "CtiySkyline");
  EXPECT_EQ(levels.CitySkyline().unlockType, DCommunityLevel::eUnlockType::CommunityDeaths);
  EXPECT_EQ(levels.DeepBlueSea().unlockCost, 1000000);
  EXPECT_EQ(levels.Valley().unlockType, DCommunityLevel::eUnlockType::CommunityPickups);
  for (const CommunityLevels& row : levels) EXPECT_EQ(Data::SetLevels().Item(row.id), nullptr);
}

TEST(LevelSets, GiveEachGroupItsKindRuleAndCost) {
  engine::ScopedServiceStore services;
  SheetLevelSets& sets = Data::LevelSets();
  ASSERT_EQ(sets.Length(), 14);
  // Group keys are text, not numbers: "01" and " 1" would both parse as 1, yet neither finds the
  // group.
  EXPECT_EQ(sets.Item("1"), &sets.Item(0));
  EXPECT_EQ(sets.Item("01"), nullptr);
  EXPECT_EQ(sets.Item(" 1"), nullptr);
  EXPECT_EQ(sets._1().unlockCost, int64_t{-1});
  EXPECT_EQ(sets._7().setType, DLevelSet::eSetType::Normal);
  EXPECT_EQ(sets._7().unlockType, DLevelSet::eUnlockType::Crowns);
  EXPECT_EQ(sets._7().unlockCost, 10);
  EXPECT_EQ(sets._8().setType, DLevelSet::eSetType::Hard);
  EXPECT_EQ(sets._10().unlockCost, 100);
  EXPECT_EQ(sets._11().unlockType, DLevelSet::eUnlockType::LevelsComplete);
  EXPECT_EQ(sets.Community3().setType, DLevelSet::eSetType::Community);
}

// Every getter is the one that the key rule makes from its row's key.
TEST(LevelTables, GetterNamesFollowTheKeyRule) {
// The trailing dots swallow the remaining columns, so one macro fits row lists of different
// widths. For the key "S-turn" the rule gives "Sturn", which has to equal the getter's name turned
// into text.
#define QUIBBLY_CHECK_GETTER(getter, id, ...) EXPECT_EQ(#getter, GetterNameFor(id));
  QUIBBLY_SET_LEVEL_ROWS(QUIBBLY_CHECK_GETTER)
  QUIBBLY_COMMUNITY_LEVEL_ROWS(QUIBBLY_CHECK_GETTER)
  QUIBBLY_MINIMUM_BOUNCE_LEVEL_ROWS(QUIBBLY_CHECK_GETTER)
  QUIBBLY_LEVEL_SET_ROWS(QUIBBLY_CHECK_GETTER)
#undef QUIBBLY_CHECK_GETTER
}
