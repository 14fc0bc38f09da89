// Every text the game can show must draw in its language's font, upper-cased too: a missing
// glyph shows as an empty box on the player's screen.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/sheet_languages.h"
#include "engine/graphics/text/font.h"
#include "engine/platform/locale.h"
#include "engine/scene/service_store.h"
#include "text/font_asset.h"
#include "text/language_names.h"
#include "text/sheet_copy.h"
#include "text/sheet_original_translation.h"
#include "text/sheet_share_text.h"
#include "text/sheet_store_copy_translated.h"

using namespace DataTypes;

namespace {

// The culture whose upper-case rules a player of each language has.
struct LanguageCulture {
  eLanguage language;
  const char* culture;
};
// The test walks this list, so a language that is not in it goes unchecked.
constexpr LanguageCulture kCultures[] = {
    {eLanguage::en, "en_GB"}, {eLanguage::es, "es_ES"},    {eLanguage::zh_CN, "zh_CN"},
    {eLanguage::ja, "ja_JP"}, {eLanguage::ko, "ko_KR"},    {eLanguage::fr, "fr_FR"},
    {eLanguage::de, "de_DE"}, {eLanguage::it, "it_IT"},    {eLanguage::pt_PT, "pt_PT"},
    {eLanguage::ru, "ru_RU"}, {eLanguage::zh_TW, "zh_TW"},
};

// The two tables name their English column differently; these overloads let one generic function
// read both.
const std::string& EnglishOf(const OriginalTranslation& row) { return row.en; }
const std::string& EnglishOf(const StoreCopyTranslated& row) { return row.English; }

// Every text of the text tables in one language.
std::vector<std::string> TextsIn(eLanguage language) {
  std::vector<std::string> texts;
  SheetCopy copy;
  copy.Init();
  // The texts are copied out because the tables are local and end with this function.
  for (const Copy& row : copy) texts.push_back(row.GetCopy(language));

  SheetOriginalTranslation original;
  original.Init();
  SheetStoreCopyTranslated store;
  store.Init();
  // The return type is spelled out so that the cell is returned by reference; plain deduction
  // would copy each string.
  auto column = [language](const auto& row) -> const std::string& {
    switch (language) {
      case eLanguage::en:
        return EnglishOf(row);
      case eLanguage::es:
        return row.es;
      case eLanguage::zh_CN:
        return row.zh_CN;
      case eLanguage::ja:
        return row.ja;
      case eLanguage::ko:
        return row.ko;
      case eLanguage::fr:
        return row.fr;
      case eLanguage::de:
        return row.de;
      case eLanguage::it:
        return row.it;
      case eLanguage::pt_PT:
        return row.pt_PT;
      case eLanguage::ru:
        return row.ru;
      // Stands for zh_TW, the one language of kCultures without a case. A language added there
      // without a case here would have the zh_TW column checked in its place.
      default:
        return row.zh_TW;
    }
  };
  for (const OriginalTranslation& row : original) texts.push_back(column(row));
  for (const StoreCopyTranslated& row : store) texts.push_back(column(row));
  // The share messages are added to the English texts only, so they are checked against the
  // English font alone.
  if (language == eLanguage::en) {
    SheetShareText share;
    share.Init();
    for (int i = 0; i < share.Length(); ++i) texts.push_back(share.MessageAt(i));
  }
  return texts;
}

// The font that the languages table gives the language, opened as the game opens it.
const engine::Font* FontFor(eLanguage language) {
  // Keyed by font name, so languages that share a font open it once. The map owns the fonts until
  // the program ends, which keeps the returned pointers valid between calls.
  static std::map<std::string, std::unique_ptr<engine::Font>> opened;
  SheetLanguages languages;
  languages.Init();
  // The enum's number serves as the row index, so the table's rows must stand in the order of
  // eLanguage.
  const std::string& fontName = languages.Item(static_cast<int>(language)).fontName;
  auto& font = opened[fontName];
  if (!font) {
    std::shared_ptr<const FontAsset> asset =
        LoadFontResource(std::string(kFontResourceFolder) + fontName);
    // The entry stays null after a failed load, so the next call for this font tries again.
    if (!asset) return nullptr;
    font = engine::Font::Open(asset->file, asset->faceLanguage);
  }
  return font.get();
}

}  // namespace

TEST(FontCoverage, EveryTextDrawsInItsLanguagesFontAlsoUpperCased) {
  engine::ScopedServiceStore services;
  for (const LanguageCulture& entry : kCultures) {
    std::string_view name = LanguageName(entry.language);
    const engine::Font* font = FontFor(entry.language);
    ASSERT_NE(font, nullptr) << "no font for " << name;
    for (const std::string& text : TextsIn(entry.language)) {
      EXPECT_EQ(font->CountMissingCharacters(text), 0) << name << ": " << text;
      // Upper-casing brings in characters the text itself may not have, such as É for é, and those
      // need glyphs of their own.
      std::string upper = engine::ToUpper(text, entry.culture);
      EXPECT_EQ(font->CountMissingCharacters(upper), 0) << name << ": " << upper;
    }
  }
}

// Guards the test above, which would pass for nothing if the count were always zero.
TEST(FontCoverage, TheCheckSeesAMissingCharacter) {
  const engine::Font* latin = FontFor(eLanguage::en);
  ASSERT_NE(latin, nullptr);
  // Counts characters, not bytes: these three take nine bytes in UTF-8.
  EXPECT_EQ(latin->CountMissingCharacters("日本語"), 3);
  // Accented letters and ß must not be reported, or the count would flag texts the font can draw.
  EXPECT_EQ(latin->CountMissingCharacters("Ça va, Straße?"), 0);
}
