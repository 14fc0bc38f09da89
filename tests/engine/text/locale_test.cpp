/*
 * Checks the culture-dependent text helpers: upper-casing, number formatting, reading decimals,
 * and finding the culture and its language name. They take the culture as an argument, so the
 * results here do not hang on the locale of the machine. The larger tests are tables whose failure
 * messages name the text or culture at fault.
 */
#include "engine/platform/locale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// Capitals depend on the culture and can change the length: "ß" becomes "SS", and "istanbul"
// starts with a dotted capital in Turkish but a plain one in English. An empty culture still
// upper-cases.
TEST(Locale, UpperCasesByTheCulturesRules) {
  struct Case {
    const char* text;
    const char* culture;
    const char* upper;
  };
  const Case cases[] = {
      {"straße", "de_DE", "STRASSE"},
      {"άδικος", "el", "ΑΔΙΚΟΣ"},  // Greek drops its accents in capitals
      {"istanbul", "tr", "İSTANBUL"},
      {"istanbul", "en", "ISTANBUL"},
      {"music by\nvombrill", "", "MUSIC BY\nVOMBRILL"},
      {"русский", "ru", "РУССКИЙ"},
      {"日本語", "ja", "日本語"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::ToUpper(c.text, c.culture), c.upper) << c.text << " in " << c.culture;
  }
}

// The comma in the pattern marks where groups go, not which character is written: the same pattern
// gives a point for "de". 999 has too few digits for a separator.
TEST(Locale, GroupsDigitsWithTheCulturesSeparator) {
  EXPECT_EQ(engine::FormatNumber(1234567, "#,##0", "en"), "1,234,567");
  EXPECT_EQ(engine::FormatNumber(1234567, "#,##0", "de"), "1.234.567");
  EXPECT_EQ(engine::FormatNumber(999, "#,##0", "de"), "999");
  EXPECT_EQ(engine::FormatNumber(-4200, "#,##0", "it"), "-4.200");
  // French groups with a narrow no-break space.
  EXPECT_EQ(engine::FormatNumber(4200, "#,##0", "fr"), "4\u202F200");
}

// The text must be a number from end to end, so "0.5 " fails for its trailing space. 1e999 is well
// formed but too large for a double, and is refused like a written "inf". An empty optional means
// refused, which keeps it distinct from a value of zero.
TEST(Locale, ReadsDecimalsInTheCulturesFormatAndOnlyFiniteOnes) {
  struct Case {
    const char* text;
    const char* culture;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"0.25", "en", 0.25},
      {"0,25", "de_DE", 0.25},
      {"0.25", "de_DE", 0.25},       // a plain point still reads as the decimal point
      {"0,25", "en", std::nullopt},  // a comma groups digits in English
      {"1.000,5", "de", std::nullopt},
      {"1", "fr_FR", 1.0},
      {"-0,5", "fr_FR", -0.5},
      {"nan", "en", std::nullopt},
      {"inf", "de", std::nullopt},
      {"-infinity", "en", std::nullopt},
      {"1e999", "en", std::nullopt},
      {"", "en", std::nullopt},
      {"0.5 ", "en", std::nullopt},
      {"loud", "de", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::ParseDecimal(c.text, c.culture), c.value)
        << '"' << c.text << "\" in " << c.culture;
  }
}

// The first argument that is not empty decides. A list such as "de_AT:de" gives its first entry,
// and the encoding and modifier after the name are cut off. "C" and "POSIX" give an empty culture,
// and "C" in second place still wins over the "ja_JP.UTF-8" behind it.
TEST(Locale, CultureComesFromLanguageThenLcAllThenLang) {
  EXPECT_EQ(engine::CultureFromEnvironment("de_AT:de", "fr_FR.UTF-8", "en_US.UTF-8"), "de_AT");
  EXPECT_EQ(engine::CultureFromEnvironment("", "fr_FR.UTF-8", "en_US.UTF-8"), "fr_FR");
  EXPECT_EQ(engine::CultureFromEnvironment("", "", "pt_BR.UTF-8@euro"), "pt_BR");
  EXPECT_EQ(engine::CultureFromEnvironment("", "C", "ja_JP.UTF-8"), "");
  EXPECT_EQ(engine::CultureFromEnvironment("", "", "POSIX"), "");
}

// For most languages the region is ignored, but Chinese is split by region or script: "zh_SG" is
// simplified, "zh_HK" and "zh_Hant" are traditional, and a bare "zh" stays "Chinese".
TEST(Locale, NamesTheSystemLanguageAsTheGameMapsIt) {
  struct Case {
    const char* culture;
    const char* name;
  };
  const Case cases[] = {
      {"en_GB", "English"},
      {"fr_CA", "French"},
      {"pt_BR", "Portuguese"},
      {"pt", "Portuguese"},
      {"ja_JP", "Japanese"},
      {"ko_KR", "Korean"},
      {"ru_RU", "Russian"},
      {"nl_NL", "Dutch"},
      {"ar_EG", "Arabic"},
      {"zh_CN", "ChineseSimplified"},
      {"zh_SG", "ChineseSimplified"},
      {"zh_TW", "ChineseTraditional"},
      {"zh_HK", "ChineseTraditional"},
      {"zh_Hant", "ChineseTraditional"},
      {"zh", "Chinese"},
      {"", "Unknown"},
      {"qq_ZZ", "Unknown"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::LanguageNameOfCulture(c.culture), c.name) << c.culture;
  }
}
