/*
 * Tests the row container that the content tables are built on, mostly with sheets constructed
 * directly instead of through Data. A sheet gets its labels and row count at construction and its
 * rows from Init(), so it has its full length, with blank rows, before it is filled. After that,
 * rows are reached by position, by exact key, by iteration or at random, and each route hands out
 * the sheet's own rows.
 */
#include "content/sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/sheet_backgrounds.h"
#include "content/sheet_languages.h"
#include "content/sheet_links.h"
#include "content/sheet_unlock.h"
#include "engine/scene/service_store.h"
#include "getter_name.h"

using namespace DataTypes;

namespace {

struct Solo {
  std::string id;
};

class SheetSolo : public Sheet<Solo> {
 public:
  SheetSolo() : Sheet({"id"}, 1) {}
  // The list holds as many rows as the constructor announced, here one.
  void Init() { Fill({Solo{"only"}}); }
};

// Asks whether a lookup by text compiles at all. A string literal does not convert to int, so the
// overload that takes a position cannot satisfy it.
template <typename S>
concept HasKeyLookup = requires(S& sheet) {
  sheet.Item("1");
};

}  // namespace

TEST(Sheet, HasItsFullLengthBeforeAndAfterTheFill) {
  SheetLanguages languages;
  EXPECT_EQ(languages.Length(), 11);
  EXPECT_EQ(languages.Item(3).id, "");
  languages.Init();
  EXPECT_EQ(languages.Length(), 11);
  EXPECT_EQ(languages.Item(3).id, "ja");
  EXPECT_EQ(languages.Labels(), (std::vector<std::string>{"id", "string fontName"}));
  EXPECT_EQ(languages.Updated().year, 2016);
  EXPECT_EQ(languages.Updated().minute, 47);
}

TEST(Sheet, FindsAKeyOnlyByItsExactText) {
  engine::ScopedServiceStore services;
  SheetLinks links;
  links.Init();
  EXPECT_EQ(links.Item("Social Youtube"), &links.SocialYoutube());
  EXPECT_EQ(links.Item("SocialYoutube"), nullptr);
  EXPECT_EQ(links.Item("social youtube"), nullptr);
  SheetLanguages languages;
  languages.Init();
  EXPECT_EQ(languages.Item("pt_PT"), &languages.Item(8));
  EXPECT_EQ(languages.Item("pt"), nullptr);
}

TEST(Sheet, APositionOutsideTheSheetThrows) {
  SheetBackgrounds backgrounds;
  backgrounds.Init();
  // A negative position is an error and does not count back from the end.
  EXPECT_THROW(backgrounds.Item(-1), std::out_of_range);
  EXPECT_THROW(backgrounds.Item(10), std::out_of_range);
  EXPECT_EQ(backgrounds.Item(9).id, "BG_Wavy");
}

TEST(Sheet, GivesItsOwnRowsInSheetOrder) {
  SheetBackgrounds backgrounds;
  backgrounds.Init();
  // The addresses match because ToArray() returns a reference, so no copy is made per call.
  EXPECT_EQ(&backgrounds.ToArray(), &backgrounds.ToArray());
  std::vector<std::string> ids;
  for (const Backgrounds& row : backgrounds) ids.push_back(row.id);
  ASSERT_EQ(ids.size(), 10u);
  EXPECT_EQ(ids.front(), "BG_Squared");
  EXPECT_EQ(ids[4], "BG_Lavalalamp");
  EXPECT_EQ(ids.back(), "BG_Wavy");
}

TEST(Sheet, RandomDrawsEveryRowFromTheSharedGenerator) {
  engine::ScopedServiceStore services;
  SheetSolo solo;
  solo.Init();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(&solo.Random(), &solo.Item(0));
  SheetBackgrounds backgrounds;
  backgrounds.Init();
  std::vector<bool> seen(10);
  // Subtracting addresses gives the row's position, which works because the rows lie side by side.
  // With even draws, the chance that 200 of them miss one of ten rows is below one in a hundred
  // million.
  for (int i = 0; i < 200; ++i)
    seen[static_cast<size_t>(&backgrounds.Random() - &backgrounds.Item(0))] = true;
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 10);
}

TEST(Sheet, UnlockSheetHasNoLookupByKey) {
  // Checked at compile time: giving the unlock sheet, whose ids are numbers, a key lookup would
  // stop the build.
  static_assert(Sheet<Languages>::HasTextKey());
  static_assert(!Sheet<Unlock>::HasTextKey());
  static_assert(!HasKeyLookup<SheetUnlock>);
  static_assert(HasKeyLookup<SheetBackgrounds>);
}

TEST(Sheet, GetterNamesFollowTheKeyRule) {
  EXPECT_EQ(GetterNameFor("Learn To Bounce"), "LearnToBounce");
  // Later words get a capital, so "n" becomes "N". Below, the hyphen is dropped, and a leading
  // digit gets an underscore because an identifier cannot start with one.
  EXPECT_EQ(GetterNameFor("Smash n Bounce"), "SmashNBounce");
  EXPECT_EQ(GetterNameFor("S-turn"), "Sturn");
  EXPECT_EQ(GetterNameFor("1"), "_1");
  EXPECT_EQ(GetterNameFor("BG_Squared"), "BG_Squared");
}
