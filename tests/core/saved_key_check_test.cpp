// Telling a key that can read the saved progress from one that can't: the values the
// store writes read under their own key, and noise under a wrong one never passes.
#include "core/saved_key_check.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/encryptor.h"
#include "engine/platform/crypto.h"
#include "store_fixture.h"

namespace {

constexpr const char* kForeignKey = "0123456789abcdef0123456789abcdef";

using Entries = std::map<std::string, std::string, std::less<>>;

class SavedKey : public store_test::StoreTest {
 protected:
  // Fixed IVs, so that the odds of noise passing are tried the same way every run.
  SavedKey() {
    Encryptor::SetIVSourceForTests([this] {
      Encryptor::Bytes iv(8);
      for (auto& byte : iv) byte = static_cast<std::uint8_t>(random_() & 0xFF);
      return iv;
    });
  }
  static std::string Enciphered(std::string_view text) {
    return *Encryptor::EncryptToString(text, store_test::kDefaultKey);
  }
  std::mt19937 random_{20270105};
};

// What the store writes: truth values, numbers of every kind, language names, ids and
// texts of every length.
const char* const kStoredTexts[] = {
    "True",
    "False",
    "0",
    "-12",
    "2147483647",
    "0.05",
    "1.234568E-05",
    "-314159265",
    "en",
    "zh_TW",
    "pt_PT",
    "f766d7317436e2042e38e5d0ef8cd752",
    "a text of seventeen",
};

TEST_F(SavedKey, EveryKindOfStoredValueReadsUnderItsOwnKey) {
  for (const char* text : kStoredTexts) {
    SCOPED_TRACE(text);
    SavedKeyCheck check = CheckSavedValues({{"key", Enciphered(text)}}, store_test::kDefaultKey);
    EXPECT_EQ(check.enciphered, 1);
    EXPECT_EQ(check.readable, 1);
  }
}

TEST_F(SavedKey, ThousandsOfValuesUnderAnotherKeyNeverPassAsRead) {
  Entries entries;
  for (int i = 0; i < 4000; ++i) {
    const char* text = kStoredTexts[i % std::size(kStoredTexts)];
    entries["k" + std::to_string(i)] = Enciphered(text);
  }
  SavedKeyCheck check = CheckSavedValues(entries, kForeignKey);
  EXPECT_EQ(check.enciphered, 4000);
  EXPECT_EQ(check.readable, 0);
  EXPECT_TRUE(check.KeyIsForeign());
}

TEST_F(SavedKey, OnlyValuesThatCanBeReadDecideTheKey) {
  struct Case {
    const char* name;
    Entries entries;
    bool foreign;  // under kForeignKey, given values saved under the default key
  };
  std::string damaged = Enciphered("41");
  damaged[20] = damaged[20] == 'A' ? 'B' : 'A';
  const Case cases[] = {
      {"nothing saved", {}, false},
      // Plain entries that some services keep beside the enciphered ones.
      {"only plain entries",
       {{"CrossPromoTime", "2026-03-01T12:00:00"}, {"musicVolume", "0.5"}, {"flag", "true"}},
       false},
      {"only an empty text, which enciphers to the IV alone", {{"t", Enciphered("")}}, false},
      {"a value among plain entries", {{"musicVolume", "1"}, {"n", Enciphered("3")}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckSavedValues(c.entries, kForeignKey).KeyIsForeign(), c.foreign);
    EXPECT_FALSE(CheckSavedValues(c.entries, store_test::kDefaultKey).KeyIsForeign());
  }
  // One damaged value beside a sound one: the key is still the folder's own.
  SavedKeyCheck check =
      CheckSavedValues({{"a", damaged}, {"b", Enciphered("True")}}, store_test::kDefaultKey);
  EXPECT_EQ(check.enciphered, 2);
  EXPECT_EQ(check.readable, 1);
  EXPECT_FALSE(check.KeyIsForeign());
}

}  // namespace
