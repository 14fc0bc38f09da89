/*
 * Checks the copy table: how a row maps its columns to languages, which keys the table finds, and
 * whether its texts are complete and in the right columns. The row tests build single rows by
 * hand, while the table tests fill a table of their own through FilledCopy(). The script test
 * decodes the UTF-8 texts with HasCharacterIn, which catches a misplaced column without listing
 * the translations.
 */
#include "text/sheet_copy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/language_names.h"

using DataTypes::Copy;
using DataTypes::SheetCopy;

namespace {

SheetCopy FilledCopy() {
  SheetCopy copy;
  copy.Init();
  return copy;
}

// Whether the UTF-8 text holds a character in [first, last].
bool HasCharacterIn(std::string_view text, char32_t first, char32_t last) {
  // The text must be well-formed UTF-8: the bytes that a lead byte announces are read without
  // checking the end, and i has to land on a lead byte each time.
  for (size_t i = 0; i < text.size();) {
    // Where char is signed, a byte from 0x80 up would be negative without the cast and pass for a
    // one-byte character.
    unsigned char lead = static_cast<unsigned char>(text[i]);
    int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The shift leaves just the lead byte's payload bits. For 日, bytes E6 97 A5, the length is 3
    // and the mask 0x0F, giving 6; the loop then makes 0x197 and 0x65E5.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    if (c >= first && c <= last) return true;
    i += static_cast<size_t>(length);
  }
  return false;
}

}  // namespace

TEST(CopyRow, TakesTheTableColumnOrderButFillsFieldsByName) {
  // Each column holds the name of its own language, so a swapped pair shows at once. The arguments
  // put de before es, whereas the enum has es first.
  Copy row("key", "en", "de", "es", "zh_CN", "zh_TW", "ja", "ko", "fr", "it", "pt_PT", "ru");
  for (eLanguage language : kAllLanguages) {
    EXPECT_EQ(row.GetCopy(language), LanguageName(language));
  }
  EXPECT_EQ(row.ar, "");
}

TEST(CopyRow, OnlyADisplayLanguageHasAText) {
  // The twelfth text fills ar, which the row keeps but no display language leads to.
  DTranslation row("k", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "arabic");
  EXPECT_EQ(row.GetCopy(eLanguage::None), "");
  EXPECT_EQ(row.GetCopy(eLanguage::LENGTH), "");
  EXPECT_EQ(row.GetCopy(static_cast<eLanguage>(-7)), "");
  for (eLanguage language : kAllLanguages) EXPECT_NE(row.GetCopy(language), "arabic");
}

TEST(SheetCopy, HoldsEveryRowInTableOrderWithItsLabels) {
  SheetCopy copy = FilledCopy();
  // Stops here on any other length, since the rows below are read by position, up to 75.
  ASSERT_EQ(copy.Length(), 76);
  EXPECT_EQ(copy.Item(0).id, "common_new");
  EXPECT_EQ(copy.Item(72).id, "COMMON_CHARACTERS");
  EXPECT_EQ(copy.Item(75).id, "levels_communityWarn");
  EXPECT_EQ(copy.Labels().front(), "string id");
  // The id is column 0, so German, the second text, has label 2.
  EXPECT_EQ(copy.Labels()[2], "string de");
  EXPECT_EQ(copy.Labels().back(), "string ru");
  // Compares addresses: the named getter and the lookup lead to the same row, not to equal copies.
  EXPECT_EQ(&copy.game_bestTime(), copy.Item("game_bestTime"));
}

TEST(SheetCopy, FindsKeysOnlyAsStored) {
  SheetCopy copy = FilledCopy();
  // The key is stored with this spelling, and callers must use it as it stands.
  EXPECT_NE(copy.Item("mode_challangeLevels"), nullptr);
  EXPECT_EQ(copy.Item("mode_challengeLevels"), nullptr);
  EXPECT_NE(copy.Item("COMMON_CHARACTERS"), nullptr);
  EXPECT_EQ(copy.Item("common_characters"), nullptr);
  EXPECT_EQ(copy.Item("levels_unlocksAt"), nullptr);
  EXPECT_EQ(copy.Item("share_confirm"), nullptr);
}

TEST(SheetCopy, EveryRowHasATextInEveryLanguageAndNoneOtherwise) {
  // The loop keeps the temporary table alive until it ends, so row stays valid.
  for (const Copy& row : FilledCopy()) {
    for (eLanguage language : kAllLanguages) {
      EXPECT_FALSE(row.GetCopy(language).empty()) << row.id << " " << LanguageName(language);
    }
    EXPECT_EQ(row.GetCopy(eLanguage::None), "") << row.id;
    EXPECT_EQ(row.ar, "") << row.id;
  }
}

// A text in the wrong column (a row shifted by one) shows up as a script that its
// language doesn't write in.
TEST(SheetCopy, EachColumnIsWrittenInItsLanguagesScript) {
  struct Script {
    eLanguage language;
    char32_t first, last;
  };
  // One character in the range is enough, so names and digits may be mixed in. Japanese may use
  // kana or kanji, so its range takes in the Chinese one.
  const Script scripts[] = {
      {eLanguage::ru, 0x0400, 0x04FF},    {eLanguage::ko, 0xAC00, 0xD7A3},
      {eLanguage::ja, 0x3040, 0x9FFF},    {eLanguage::zh_CN, 0x4E00, 0x9FFF},
      {eLanguage::zh_TW, 0x4E00, 0x9FFF},
  };
  for (const Copy& row : FilledCopy()) {
    // This row holds digits and signs, the same in every language, and so has no script to check.
    if (row.id == "COMMON_CHARACTERS") continue;
    for (const Script& script : scripts) {
      EXPECT_TRUE(HasCharacterIn(row.GetCopy(script.language), script.first, script.last))
          << row.id << " " << LanguageName(script.language);
    }
    for (eLanguage latin : {eLanguage::en, eLanguage::es, eLanguage::fr, eLanguage::de,
                            eLanguage::it, eLanguage::pt_PT}) {
      // Accented letters such as ñ (0xF1) lie below 0x0400 and pass. Typographic marks such as the
      // curly apostrophe (0x2019) lie above it and would fail.
      EXPECT_FALSE(HasCharacterIn(row.GetCopy(latin), 0x0400, 0xFFFF))
          << row.id << " " << LanguageName(latin);
    }
  }
}

TEST(SheetCopy, KeepsTheTextsThatTheGameReliesOn) {
  SheetCopy copy = FilledCopy();
  // In the order of the enum's values, because the loop uses the language itself as the index.
  const std::vector<std::string> ownNames = {"English",   "Español",  "简化字",  "日本語",
                                             "한국어",    "Français", "Deutsch", "Italiano",
                                             "Português", "Русский",  "傳統"};
  for (eLanguage language : kAllLanguages) {
    EXPECT_EQ(copy.languages_languageNames().GetCopy(language),
              ownNames[static_cast<size_t>(language)]);
    EXPECT_EQ(copy.COMMON_CHARACTERS().GetCopy(language), "0123456789.,:#+-=%");
    EXPECT_NE(copy.settings_musicBy().GetCopy(language).find("Vombrill"), std::string::npos);
  }
  EXPECT_EQ(copy.settings_musicBy().en, "Music by\nVombrill");
  // The space before the break is part of the stored text.
  EXPECT_EQ(copy.settings_musicBy().es, "Música por \nVombrill");
  EXPECT_EQ(copy.settings_musicBy().pt_PT, "Música criada por Vombrill");
  EXPECT_EQ(copy.common_bounces().en, "bounces");
  EXPECT_EQ(copy.rateUs_title().en, "Are you enjoying Quibbly?");
}
