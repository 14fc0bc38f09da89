/*
 * Checks how typed settings become enciphered text in the preferences and come back. GameSettings
 * keeps a cache in front of the store, so a test that wants the stored form either calls Relaunch,
 * reads the entry through Prefs(), or deletes the key and writes the entry by hand. Bad entries
 * are put straight into the store, past the cache. The tests cover the text forms, the
 * conversions, the defaults and the cases in which nothing may change.
 */
#include "core/game_settings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <locale>
#include <string>

#include "core/encryptor.h"
#include "store_fixture.h"

namespace {

using store_test::LogCapture;
using store_test::StoreTest;

// Zero belongs to Apple and not to None, so a value that was zeroed can be told from one that is
// missing.
enum class Fruit { None = -1, Apple = 0, Pear = 1 };

}  // namespace

// A specialisation can't be declared inside the unnamed namespace when its template lives outside
// it, so that namespace is closed here and opened again below. It has to come before the first use
// of Fruit as a setting.
template <>
struct EnumPrefNames<Fruit> {
  static constexpr std::array<std::pair<Fruit, std::string_view>, 3> kNames{
      {{Fruit::None, "None"}, {Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}}};
};

namespace {

class GameSettingsTest : public StoreTest {
 protected:
  // Puts a text into the engine store as GameSettings would have enciphered it.
  void StoreEnciphered(const std::string& key, const std::string& text) {
    // Writes past the cache, so a key that GameSettings already remembers keeps its old value
    // until it is deleted or the game relaunched. Needs a default key, since the result of the
    // encryption is dereferenced unchecked.
    Prefs().Set(key, *Encryptor::EncryptToString(text));
  }
};

TEST_F(GameSettingsTest, EveryTypeReadsBackAfterARelaunch) {
  GameSettings::SetPrefs("b", true);
  GameSettings::SetPrefs("i", std::int32_t{-42});
  // Above the 32-bit range, which ends at 2147483647.
  GameSettings::SetPrefs("l", std::int64_t{9'000'000'000});
  GameSettings::SetPrefs("f", 0.05f);
  GameSettings::SetPrefs("d", 1234.5678901234);
  GameSettings::SetPrefs("s", "Blue Moon");
  GameSettings::SetPrefs("e", Fruit::Pear);
  Relaunch();
  EXPECT_EQ(GameSettings::GetPrefs("b", false), true);
  EXPECT_EQ(GameSettings::GetPrefs("i", std::int32_t{0}), -42);
  EXPECT_EQ(GameSettings::GetPrefs("l", std::int64_t{0}), 9'000'000'000);
  EXPECT_EQ(GameSettings::GetPrefs("f", 0.0f), 0.05f);
  EXPECT_EQ(GameSettings::GetPrefs("d", 0.0), 1234.5678901234);
  EXPECT_EQ(GameSettings::GetPrefs("s", ""), "Blue Moon");
  EXPECT_EQ(GameSettings::GetPrefs("e", Fruit::None), Fruit::Pear);
}

TEST_F(GameSettingsTest, StoredTextsAreTheInvariantForms) {
  struct Case {
    const char* key;
    std::string text;
  };
  GameSettings::SetPrefs("b", false);
  GameSettings::SetPrefs("f1", 30.0f);
  GameSettings::SetPrefs("f2", 0.123456789f);
  GameSettings::SetPrefs("f3", 1e-5f);
  GameSettings::SetPrefs("f4", -2.5e20f);
  GameSettings::SetPrefs("d", 0.1);
  GameSettings::SetPrefs("e", Fruit::None);
  // Floats are written with at most seven significant digits, so 0.123456789 becomes 0.1234568.
  // Very small and very large ones take an exponent with a sign and at least two digits.
  for (const Case& c :
       {Case{"b", "False"}, Case{"f1", "30"}, Case{"f2", "0.1234568"}, Case{"f3", "1E-05"},
        Case{"f4", "-2.5E+20"}, Case{"d", "0.1"}, Case{"e", "None"}}) {
    EXPECT_EQ(Encryptor::DecryptFromString(Prefs().Get(c.key)), c.text) << c.key;
  }
}

TEST_F(GameSettingsTest, FloatsKeepSevenDigitsAcrossLaunchesButExactlyWithin) {
  GameSettings::SetPrefs("f", 0.123456789f);
  // Answered from the cache, which holds the float as it was set; after the relaunch only the
  // seven stored digits are left.
  EXPECT_EQ(GameSettings::GetPrefs("f", 0.0f), 0.123456789f);
  Relaunch();
  EXPECT_EQ(GameSettings::GetPrefs("f", 0.0f), 0.1234568f);
}

// A device whose language writes "1,5" must still store and read "1.5".
TEST_F(GameSettingsTest, NumbersSurviveACommaDecimalLocale) {
  // With this facet a C++ stream would write 1234567 as 1.234.567, since "\3" asks for groups of
  // three digits.
  struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  // The locale owns the facet and deletes it. Because of the added facet it has no name, so the C
  // locale is set separately below.
  std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  // Copied into a string because a later call to setlocale may overwrite the text it returned.
  std::string previousC = std::setlocale(LC_ALL, nullptr);
  // Systems name this locale differently or lack it. The test goes on without it and says so at
  // the end.
  bool cLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "de_DE");
  GameSettings::SetPrefs("f", 1.5f);
  GameSettings::SetPrefs("d", 12345.25);
  GameSettings::SetPrefs("l", std::int64_t{1234567});
  EXPECT_EQ(Encryptor::DecryptFromString(Prefs().Get("f")), "1.5");
  EXPECT_EQ(Encryptor::DecryptFromString(Prefs().Get("d")), "12345.25");
  EXPECT_EQ(Encryptor::DecryptFromString(Prefs().Get("l")), "1234567");
  Relaunch();
  EXPECT_EQ(GameSettings::GetPrefs("f", 0.0f), 1.5f);
  EXPECT_EQ(GameSettings::GetPrefs("d", 0.0), 12345.25);
  EXPECT_EQ(GameSettings::GetPrefs("l", std::int64_t{0}), 1234567);
  // Both locales are global to the process and would leak into later tests. The checks above are
  // all EXPECTs, so a failed one doesn't skip this. The C locale comes second because setting a
  // named C++ locale changes it too.
  std::locale::global(previous);
  std::setlocale(LC_ALL, previousC.c_str());
  if (!cLocale) GTEST_LOG_(INFO) << "no comma-decimal C locale here; checked the C++ one only";
}

TEST_F(GameSettingsTest, AMissingKeyCachesItsFirstDefault) {
  EXPECT_FALSE(GameSettings::HasPref<std::int32_t>("k"));
  EXPECT_EQ(GameSettings::GetPrefs("k", std::int32_t{5}), 5);
  // The first read put 5 in the cache, so the default given here is ignored until the key is
  // deleted.
  EXPECT_EQ(GameSettings::GetPrefs("k", std::int32_t{9}), 5);
  EXPECT_TRUE(GameSettings::HasPref<std::int32_t>("k"));
  GameSettings::DeletePref("k");
  EXPECT_FALSE(GameSettings::HasPref<std::int32_t>("k"));
  EXPECT_EQ(GameSettings::GetPrefs("k", std::int32_t{9}), 9);
}

TEST_F(GameSettingsTest, AnEmptyEntryReadsAsTheZeroValueNotTheDefault) {
  for (const char* key : {"b", "i", "f", "s", "e"}) Prefs().Set(key, "");
  EXPECT_EQ(GameSettings::GetPrefs("b", true), false);
  EXPECT_EQ(GameSettings::GetPrefs("i", std::int32_t{7}), 0);
  EXPECT_EQ(GameSettings::GetPrefs("f", 7.0f), 0.0f);
  EXPECT_EQ(GameSettings::GetPrefs("s", "x"), "");
  // Apple is the enumerator with the value 0; neither the default nor None is returned.
  EXPECT_EQ(GameSettings::GetPrefs("e", Fruit::Pear), Fruit::Apple);
}

// Damaged, cut short or of the wrong type: the default and a log line, and no other
// value is touched.
TEST_F(GameSettingsTest, AnUnreadableEntryGivesTheDefaultAndTouchesNothingElse) {
  GameSettings::SetPrefs("neighbour", std::int32_t{77});
  std::string good = *Encryptor::EncryptToString("123");
  struct Case {
    const char* name;
    std::string entry;
    const char* logged;
  };
  // The good entry is 16 bytes in 24 characters. Its first 12 characters hold 9 bytes, the IV and
  // one more. Replacing the last four leaves 15 + 2 = 17 bytes, which again don't end on a whole
  // block. 2147483648 is one more than an int can hold.
  const Case cases[] = {
      {"not base64", "%%%not base64%%%", "Decryption error: "},
      {"cut short", good.substr(0, 12), "Decryption error: "},
      {"broken block", good.substr(0, good.size() - 4) + "AAA=", "Decryption error: "},
      {"a text where an int goes", *Encryptor::EncryptToString("twelve"), "no readable int"},
      {"beyond the int range", *Encryptor::EncryptToString("2147483648"), "no readable int"},
      {"the empty text's IV alone", *Encryptor::EncryptToString(""), "Decryption error: "},
  };
  for (const Case& c : cases) {
    Prefs().Set("bad", c.entry);
    // Makes GameSettings forget the value cached in the round before. The entry goes too, hence
    // the second write.
    GameSettings::DeletePref("bad");
    Prefs().Set("bad", c.entry);
    LogCapture log;
    EXPECT_EQ(GameSettings::GetPrefs("bad", std::int32_t{-3}), -3) << c.name;
    EXPECT_TRUE(log.Heard(c.logged)) << c.name;
    EXPECT_EQ(Prefs().Get("bad"), c.entry) << c.name << ": a read never rewrites the entry";
  }
  Relaunch();
  // Still readable after all the damaged entries next to it, and after a relaunch.
  EXPECT_EQ(GameSettings::GetPrefs("neighbour", std::int32_t{0}), 77);
}

TEST_F(GameSettingsTest, ConversionAcceptsTheWrittenFormsOnly) {
  struct Case {
    std::string text;
    bool readable;
  };
  // Returns whether the text was read, by asking for a default of -99 that none of the cases
  // contains. The delete between the two writes clears the result cached for the previous case.
  auto readsInt = [&](const std::string& text) {
    StoreEnciphered("x", text);
    GameSettings::DeletePref("x");
    StoreEnciphered("x", text);
    return GameSettings::GetPrefs("x", std::int32_t{-99}) != -99;
  };
  // Spaces around a number are accepted; fractions, hexadecimal and digit grouping are not.
  for (const Case& c : {Case{" 12 ", true}, Case{"-7", true}, Case{"1.5", false},
                        Case{"0x10", false}, Case{"1,000", false}}) {
    EXPECT_EQ(readsInt(c.text), c.readable) << c.text;
  }
  auto readsFloat = [&](const std::string& text) {
    StoreEnciphered("y", text);
    GameSettings::DeletePref("y");
    StoreEnciphered("y", text);
    return GameSettings::GetPrefs("y", -99.0f) != -99.0f;
  };
  // 1e99 is well formed but beyond the largest float, about 3.4e38, so it counts as unreadable and
  // doesn't become infinity.
  for (const Case& c : {Case{"1.5", true}, Case{"1E-05", true}, Case{"-3", true},
                        Case{"1,5", false}, Case{"inf", false}, Case{"1e99", false}}) {
    EXPECT_EQ(readsFloat(c.text), c.readable) << c.text;
  }
  // Booleans ignore both case and surrounding spaces.
  StoreEnciphered("t", "  tRUe ");
  EXPECT_TRUE(GameSettings::GetPrefs("t", false));
}

TEST_F(GameSettingsTest, EnumerationNamesMatchExactly) {
  struct Case {
    const char* text;
    Fruit expected;
  };
  // Case counts, and the number of an enumerator isn't accepted for its name: "1" does not read as
  // Pear. Both give the default, None.
  for (const Case& c :
       {Case{"Pear", Fruit::Pear}, Case{"PEAR", Fruit::None}, Case{"1", Fruit::None}}) {
    GameSettings::DeletePref("e");
    StoreEnciphered("e", c.text);
    EXPECT_EQ(GameSettings::GetPrefs("e", Fruit::None), c.expected) << c.text;
  }
}

TEST_F(GameSettingsTest, ColoursReadFromTheirParenthesisedForm) {
  StoreEnciphered("c", "RGBA(1, 0.5 ,0.25,1)");
  EXPECT_EQ(GameSettings::GetPrefs("c", glm::vec4(0)), glm::vec4(1, 0.5f, 0.25f, 1));
  // Three components where four are needed, so the whole colour falls back to the default and
  // isn't filled up in part.
  StoreEnciphered("short", "RGBA(1, 0.5, 0.25)");
  EXPECT_EQ(GameSettings::GetPrefs("short", glm::vec4(9)), glm::vec4(9));
}

TEST_F(GameSettingsTest, HasPrefReadsThroughTheStoreAndCountsUnreadableEntries) {
  GameSettings::SetPrefs("GifsOn", false);
  Relaunch();
  EXPECT_TRUE(GameSettings::HasPref<bool>("GifsOn"));
  // The HasPref call before this has already loaded the value into the cache, so damage done to
  // the entry now goes unnoticed until the relaunch.
  Prefs().Set("GifsOn", "!!");
  EXPECT_FALSE(GameSettings::GetPrefs("GifsOn", true)) << "served from the cache";
  Relaunch();
  Prefs().Set("broken", "!!");
  // HasPref answers whether an entry exists, not whether it can be read; reading it then gives the
  // default.
  EXPECT_TRUE(GameSettings::HasPref<bool>("broken"));
  EXPECT_TRUE(GameSettings::GetPrefs("broken", true));
}

TEST_F(GameSettingsTest, DeleteAllErasesForeignEntriesAndTheCache) {
  GameSettings::SetPrefs("coins", std::int32_t{5});
  // Written without encryption and never through GameSettings, so it shows that the erase covers
  // the whole store.
  Prefs().Set("crossPromoViewed", "plain");
  GameSettings::DeleteAll();
  EXPECT_EQ(GameSettings::GetPrefs("coins", std::int32_t{0}), 0);
  EXPECT_FALSE(Prefs().Has("crossPromoViewed"));
  // Checks again from the stored data, since an erase that only emptied memory would bring the
  // entries back.
  Relaunch();
  EXPECT_FALSE(Prefs().Has("coins"));
  EXPECT_FALSE(Prefs().Has("crossPromoViewed"));
}

TEST_F(GameSettingsTest, WithoutADefaultKeyNothingIsStoredAndTheCacheIsKept) {
  GameSettings::SetPrefs("k", std::int32_t{1});
  Encryptor::SetDefaultKey("");
  LogCapture log;
  GameSettings::SetPrefs("k", std::int32_t{2});
  EXPECT_TRUE(log.Heard("Encryption error: "));
  // A failed encryption ends SetPrefs before it touches the cache, so memory and store both still
  // say 1. Otherwise the game would show 2 until the next launch and then fall back.
  EXPECT_EQ(GameSettings::GetPrefs("k", std::int32_t{0}), 1);
}

TEST_F(GameSettingsTest, IntegerLimitsRoundTrip) {
  // The digits of this number without the minus sign don't fit in 64 signed bits, so a reader that
  // parsed them first and negated afterwards would fail here.
  GameSettings::SetPrefs("min", std::numeric_limits<std::int64_t>::min());
  GameSettings::SetPrefs("max", std::numeric_limits<std::int32_t>::max());
  Relaunch();
  EXPECT_EQ(GameSettings::GetPrefs("min", std::int64_t{0}),
            std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(GameSettings::GetPrefs("max", std::int32_t{0}),
            std::numeric_limits<std::int32_t>::max());
}

}  // namespace
