/*
 * Checks two translated text tables against what they should hold: one row by row against the copy
 * table, the other within itself. The Cells overloads list a row's language columns, so one loop
 * can check them for gaps or compare two rows column by column. Each table must be filled by Init
 * before it is read.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "text/sheet_copy.h"
#include "text/sheet_original_translation.h"
#include "text/sheet_store_copy_translated.h"

using namespace DataTypes;

namespace {

// The order must match the row type's languages, as a column left out here is not checked for
// empty text.
std::vector<const std::string*> Cells(const OriginalTranslation& row) {
  return {&row.en, &row.de, &row.es, &row.zh_CN, &row.zh_TW, &row.ja,
          &row.ko, &row.fr, &row.it, &row.pt_PT, &row.ru,    &row.ar};
}

// This table has no Arabic column, so there are 11 cells instead of 12.
std::vector<const std::string*> Cells(const StoreCopyTranslated& row) {
  return {&row.English, &row.de, &row.es, &row.zh_CN, &row.zh_TW, &row.ja,
          &row.ko,      &row.fr, &row.it, &row.pt_PT, &row.ru};
}

}  // namespace

TEST(OriginalTranslation, CarriesTheCopyTextsOfItsKeysWithArabic) {
  SheetCopy copy;
  copy.Init();
  SheetOriginalTranslation original;
  original.Init();
  ASSERT_EQ(original.Length(), 62);
  EXPECT_EQ(original.Labels().size(), 13u);
  EXPECT_EQ(original.Labels().back(), "string ar");

  std::set<std::string> keys;
  for (const OriginalTranslation& row : original) {
    keys.insert(row.id);
    for (const std::string* cell : Cells(row)) EXPECT_FALSE(cell->empty()) << row.id;
    // This row is left out of the comparison and checked by itself at the end.
    if (row.id == "SO_FONTS_GET_NUMBERS") continue;
    const Copy* source = copy.Item(row.id);
    ASSERT_NE(source, nullptr) << row.id;
    EXPECT_EQ(row.de, source->de);
    EXPECT_EQ(row.zh_TW, source->zh_TW);
    EXPECT_EQ(row.ru, source->ru);
  }
  // As many different ids as rows, so none is repeated.
  EXPECT_EQ(keys.size(), 62u);
  const std::vector<std::string> lacking = {
      "mode_survival",       "mode_minimal",       "game_completeLevelWithin", "shareGif_enabled",
      "shareGif_generating", "shareGif_uploading", "COMMON_CHARACTERS",        "rateUs_title"};
  for (const std::string& key : lacking) EXPECT_EQ(original.Item(key), nullptr) << key;

  const OriginalTranslation& numbers = original.Item(61);
  // Compares addresses: the index and the named accessor must give the same row, not equal copies.
  EXPECT_EQ(&numbers, &original.SO_FONTS_GET_NUMBERS());
  for (const std::string* cell : Cells(numbers)) EXPECT_EQ(*cell, "0123456789.,#+-=");
}

TEST(StoreCopyTranslated, HoldsTheListingInEveryLanguageKeyedByItsEnglish) {
  SheetStoreCopyTranslated store;
  store.Init();
  ASSERT_EQ(store.Length(), 8);
  EXPECT_EQ(store.Labels().front(), "English");
  for (const StoreCopyTranslated& row : store) {
    for (const std::string* cell : Cells(row)) EXPECT_FALSE(cell->empty()) << row.English;
  }
  const StoreCopyTranslated& description = store.Item(0);
  const StoreCopyTranslated& firstSentence = store.DrawALineBounceTheBallReachTheFinish();
  EXPECT_EQ(store.Item(firstSentence.English), &firstSentence);
  // Cell i is the same language in both rows, so each description must open with its own
  // translation of the first sentence, followed by a blank line.
  for (size_t i = 0; i < Cells(description).size(); ++i) {
    EXPECT_TRUE(Cells(description)[i]->starts_with(*Cells(firstSentence)[i] + "\n\n"))
        << *Cells(firstSentence)[i];
  }
  EXPECT_EQ(store.UnlockThemesAndCharacters().de, "Schalte Themen und Figuren frei");
}
