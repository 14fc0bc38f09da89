/*
 * Exercises how the chosen theme, the chosen character and the follow marks travel through the
 * stored preferences. A choice goes in as a table row, is kept as an integer position and comes
 * back as a reference to a row, so the checks compare addresses. A follow mark is kept as the key
 * of one level group. Relaunch() separates what is stored from what merely sits in memory.
 */
#include <gtest/gtest.h>

#include "content/sheet_characters.h"
#include "content/sheet_level_sets.h"
#include "content/sheet_themes.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/store_fixture.h"

using namespace DataTypes;

namespace {
class CurrentRows : public store_test::StoreTest {};
}  // namespace

TEST_F(CurrentRows, AFreshInstallStartsWithTheFirstThemeAndCharacter) {
  EXPECT_EQ(&DTheme::Current(), &Data::Themes().Normal());
  EXPECT_EQ(&DCharacter::Current(), &Data::Characters().Smiley());
}

TEST_F(CurrentRows, TheChosenRowIsStoredAsItsPositionAndOutlastsARelaunch) {
  DTheme::SetCurrent(Data::Themes().Carat());
  DCharacter::SetCurrent(Data::Characters().Thumper());
  // Both are last positions, 11 of 12 themes and 12 of 13 characters, so the upper end of each
  // table is shown to be storable.
  EXPECT_EQ(GameSettings::GetPrefs<int>("theme", 0), 11);
  EXPECT_EQ(GameSettings::GetPrefs<int>("character", 0), 12);
  EXPECT_EQ(&DTheme::Current(), &Data::Themes().Carat());
  Relaunch();
  EXPECT_EQ(&DTheme::Current(), &Data::Themes().Carat());
  EXPECT_EQ(&DCharacter::Current(), &Data::Characters().Thumper());
}

TEST_F(CurrentRows, AThemeOrCharacterThatIsNoRowOfItsTableIsIgnored) {
  DTheme::SetCurrent(Data::Themes().Hoops());
  // The copy has a real row's contents but another address. SetCurrent goes by identity, not by
  // key, so Hoops stays chosen.
  DTheme copy = Data::Themes().Chocolate();
  DTheme::SetCurrent(copy);
  DCharacter stranger("Froggy", "Player_Frog");
  DCharacter::SetCurrent(stranger);
  EXPECT_EQ(&DTheme::Current(), &Data::Themes().Hoops());
  EXPECT_EQ(&DCharacter::Current(), &Data::Characters().Smiley());
}

// A damaged store may hold a position beyond the table; it reads as the first row.
TEST_F(CurrentRows, AStoredPositionOutsideTheTableReadsAsTheFirstRow) {
  // Twelve is one past the last theme, yet it is a valid character position, as the end of this
  // test shows.
  GameSettings::SetPrefs("theme", 12);
  EXPECT_EQ(&DTheme::Current(), &Data::Themes().Normal());
  for (int stored : {13, -1, 1000}) {
    GameSettings::SetPrefs("theme", stored);
    GameSettings::SetPrefs("character", stored);
    EXPECT_EQ(&DTheme::Current(), &Data::Themes().Normal()) << stored;
    EXPECT_EQ(&DCharacter::Current(), &Data::Characters().Smiley()) << stored;
  }
  GameSettings::SetPrefs("character", 12);
  EXPECT_EQ(&DCharacter::Current(), &Data::Characters().Thumper());
}

TEST_F(CurrentRows, AFollowMarkOpensTheOneGroupItNames) {
  EXPECT_FALSE(DLevelSet::IsAnyUnlockedViaYoutube());
  EXPECT_FALSE(Data::LevelSets()._9().WasUnlockedViaYoutube());
  GameSettings::SetPrefs("Follow_UnlockedYoutube", std::string("9"));
  EXPECT_TRUE(DLevelSet::IsAnyUnlockedViaYoutube());
  EXPECT_FALSE(DLevelSet::IsAnyUnlockedViaTwitter());
  for (const LevelSets& set : Data::LevelSets()) {
    EXPECT_EQ(set.WasUnlockedViaYoutube(), set.id == "9") << set.id;
    EXPECT_FALSE(set.WasUnlockedViaFacebook());
  }
}

TEST_F(CurrentRows, SettingAFollowMarkRecordsOrClearsThatGroup) {
  Data::LevelSets()._7().SetWasUnlockedViaTwitter(true);
  EXPECT_EQ(GameSettings::GetPrefs<std::string>("Follow_UnlockedTwitter", ""), "7");
  // Clearing group 8 while the mark names 7 leaves the mark alone; clearing 7 itself then removes
  // it.
  Data::LevelSets()._8().SetWasUnlockedViaTwitter(false);
  EXPECT_TRUE(Data::LevelSets()._7().WasUnlockedViaTwitter());
  Data::LevelSets()._7().SetWasUnlockedViaTwitter(false);
  EXPECT_FALSE(DLevelSet::IsAnyUnlockedViaTwitter());
  Relaunch();
  EXPECT_FALSE(DLevelSet::IsAnyUnlockedViaTwitter());
}
