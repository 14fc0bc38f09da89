/*
 * Pins sample values and table-wide rules for the themes, characters, unlock thresholds,
 * languages, links and daily challenges. Each test opens its own service store, fetches a table
 * through Data and checks the length first, so that the positions used afterwards exist. Spot
 * checks on single rows are then backed, where a rule covers the whole table, by a loop over its
 * rows.
 */
#include <gtest/gtest.h>

#include <glm/vec4.hpp>

#include "content/sheet_characters.h"
#include "content/sheet_daily_challenges.h"
#include "content/sheet_languages.h"
#include "content/sheet_links.h"
#include "content/sheet_themes.h"
#include "content/sheet_unlock.h"
#include "core/data.h"
#include "engine/scene/service_store.h"
#include "getter_name.h"

using namespace DataTypes;
using Role = DTheme::ThemeElement;

namespace {

// The colours are compared for exact equality, so this division has to give the same floats as the
// table. For example 0x12 is 18, and 18 / 255 is about 0.0706.
glm::vec4 Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

}  // namespace

TEST(Themes, HoldEveryRoleColourWithFullAlpha) {
  engine::ScopedServiceStore services;
  SheetThemes& themes = Data::Themes();
  ASSERT_EQ(themes.Length(), 12);
  // Role values index the colours of a theme, so a role inserted earlier in the enum would shift
  // this number and pair later roles with the wrong colours.
  EXPECT_EQ(static_cast<int>(Role::ui_communityModeB), 44);
  EXPECT_EQ(themes.M_GoldenOldies().GetColorForTheme(Role::ui_panelText), Rgb(0x12, 0x12, 0x12));
  EXPECT_EQ(themes.Carat().GetColorForTheme(Role::ui_grid), Rgb(255, 255, 255));
  EXPECT_EQ(themes.Normal().GetColorForTheme(Role::ui_panelText2), Rgb(0x91, 0xA0, 0xB4));
  EXPECT_EQ(themes.Normal().GetColorForTheme(Role::g_fog2), Rgb(0x12, 0x2B, 0x4D));
  EXPECT_EQ(themes.Hoops().GetColorForTheme(Role::ui_levelComplete1), Rgb(0xF3, 0x31, 0x8A));
  EXPECT_EQ(themes.BlueMoon().GetColorForTheme(Role::g_wall), Rgb(0x00, 0xA8, 0xFF));
  for (const Themes& theme : themes) {
    // Slot 45 comes right after the role numbered 44 and is expected to be opaque black in every
    // theme.
    EXPECT_EQ(theme.allColors[45], Rgb(0, 0, 0)) << theme.id;
    for (const glm::vec4& colour : theme.allColors) EXPECT_EQ(colour.a, 1.0f) << theme.id;
  }
}

TEST(Themes, AreFoundByTheirExactIdOnly) {
  engine::ScopedServiceStore services;
  SheetThemes& themes = Data::Themes();
  EXPECT_EQ(themes.Item("Blue Moon"), &themes.BlueMoon());
  EXPECT_EQ(themes.Item("BlueMoon"), nullptr);
  EXPECT_EQ(&themes.Item(10), &themes.BlueMoon());
// Checks each getter's name against its row's key and ignores the other columns, so themes and
// links can share the macro.
#define QUIBBLY_CHECK_GETTER(getter, id, ...) EXPECT_EQ(#getter, GetterNameFor(id));
  QUIBBLY_THEME_ROWS(QUIBBLY_CHECK_GETTER)
  QUIBBLY_LINK_ROWS(QUIBBLY_CHECK_GETTER)
#undef QUIBBLY_CHECK_GETTER
}

TEST(Characters, NameTheirBallTemplatesAndHaveNoSpecialUnlocks) {
  engine::ScopedServiceStore services;
  SheetCharacters& characters = Data::Characters();
  ASSERT_EQ(characters.Length(), 13);
  EXPECT_EQ(characters.Item("Froggy")->templateName, "Player_Frog");
  EXPECT_EQ(characters.Fishy().templateName, "Player_Fish");
  // The template name is stored separately and cannot be derived from the key: Hex uses
  // "Player_Hexagon", not "Player_Hex".
  EXPECT_EQ(characters.Hex().templateName, "Player_Hexagon");
  EXPECT_EQ(characters.Thumper().templateName, "Player_Thumper");
  EXPECT_EQ(&characters.Item(12), &characters.Thumper());
  for (const Characters& character : characters) {
    EXPECT_FALSE(character.isUnlockedViaSpecialUnlock()) << character.id;
    EXPECT_TRUE(character.specialUnlockID.empty());
  }
}

TEST(Unlock, ThresholdsRiseStrictlyToTheLast) {
  engine::ScopedServiceStore services;
  SheetUnlock& unlock = Data::Unlock();
  ASSERT_EQ(unlock.Length(), 99);
  EXPECT_EQ(unlock.Item(0).required, 3);
  EXPECT_EQ(unlock.Item(9).required, 174);
  // From here to the end the sampled values fit a step of 33: position 97 is 87 rows further on,
  // and 207 + 87 * 33 = 3078.
  EXPECT_EQ(unlock.Item(10).required, 207);
  EXPECT_EQ(unlock.Item(97).required, 3078);
  EXPECT_EQ(unlock.Item(98).required, 3111);
  for (int i = 0; i < unlock.Length(); ++i) {
    // Ids count from 1 while positions count from 0.
    EXPECT_EQ(unlock.Item(i).id, i + 1);
    // The first row has no predecessor, and asking for position -1 would throw.
    if (i > 0) {
      EXPECT_GT(unlock.Item(i).required, unlock.Item(i - 1).required);
    }
  }
}

TEST(Languages, FollowTheLanguageOrderWithTheirFonts) {
  engine::ScopedServiceStore services;
  SheetLanguages& languages = Data::Languages();
  ASSERT_EQ(languages.Length(), 11);
  EXPECT_EQ(languages.Item(9).id, "ru");
  EXPECT_EQ(languages.Item(9).fontName, "DejaVuSans SDF");
  EXPECT_EQ(languages.zh_TW().fontName, "NotoSansCJKtc-Bold SDF");
  // Compared with the English row instead of a literal, so the check is that these languages share
  // its font, whichever font that is.
  for (int i : {1, 5, 6, 7, 8}) EXPECT_EQ(languages.Item(i).fontName, languages.en().fontName);
}

TEST(Links, PointAtTheLinkServiceWithFixedPaths) {
  engine::ScopedServiceStore services;
  // Set ahead of the first fetch of the links in this store, so the expected addresses hold
  // whether the host is read while the rows are built or later.
  SheetLinks::SetHost("short.example");
  SheetLinks& links = Data::Links();
  ASSERT_EQ(links.Length(), 8);
  EXPECT_EQ(links.HowToPlay().url, "http://short.example/QBLH2P");
  EXPECT_EQ(links.MoreGames().url, "http://short.example/Korv-moregames");
  EXPECT_EQ(links.Item("Social Youtube")->url, "http://short.example/Korvyoutube");
}

TEST(DailyChallenges, HoldTheFourDifficulties) {
  engine::ScopedServiceStore services;
  SheetDailyChallenges& daily = Data::DailyChallenges();
  ASSERT_EQ(daily.Length(), 4);
  const DailyChallenges& random = daily.FullRandom();
  EXPECT_EQ(random.id, "FullRandom");
  EXPECT_EQ(random.displayCopy, "difficulty_random");
  // Only the equality matters here; the difficulty itself can change without breaking the test.
  EXPECT_EQ(random.startDifficulty, random.endDifficulty);
  EXPECT_EQ(random.variation, 50);
  EXPECT_EQ(daily.Medium().endlessStepDecay, 5.0f);
  EXPECT_EQ(daily.Hard().endlessStepHeight, 50.0f);
  EXPECT_EQ(daily.Easy().levelLengthMax, 12);
  EXPECT_EQ(daily.Easy().endlessCycleOffset, 5);
}
