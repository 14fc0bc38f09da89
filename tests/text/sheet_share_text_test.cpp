/*
 * Checks the messages that the game offers for sharing. Each row's text ends in a ~ mark, which
 * MessageAt replaces with the row's own suffix or, if it has none, the first row's. RandomMessage
 * picks the row with the engine's shared generator, so a seed makes the choice repeat.
 */
#include "text/sheet_share_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/scene/random.h"
#include "engine/scene/service_store.h"

using DataTypes::SheetShareText;

namespace {

class ShareTextTest : public ::testing::Test {
 protected:
  ShareTextTest() {
    SheetShareText::SetSettings({"@maker", "http://go.example/q"});
    sheet.Init();
  }
  // Declared before sheet, so it is built first and outlives it.
  engine::ScopedServiceStore services;
  SheetShareText sheet;
};

constexpr const char* kFirstSuffix = "by @maker Download: http://go.example/q";

}  // namespace

TEST_F(ShareTextTest, EveryMessageEndsWithOneSuffixMark) {
  ASSERT_EQ(sheet.Length(), 19);
  EXPECT_EQ(sheet.Labels(),
            (std::vector<std::string>{"id", "string shareString", "string shareSuffix"}));
  for (int i = 0; i < sheet.Length(); ++i) {
    const std::string& message = sheet.Item(i).shareString;
    // Ids count from 1 and positions from 0: position 3 is "st4".
    EXPECT_EQ(sheet.Item(i).id, "st" + std::to_string(i + 1));
    EXPECT_EQ(std::count(message.begin(), message.end(), '~'), 1) << message;
    EXPECT_TRUE(message.ends_with(" ~")) << message;
  }
}

TEST_F(ShareTextTest, RowsWithoutASuffixBorrowTheFirstRowsOne) {
  EXPECT_EQ(sheet.MessageAt(0),
            std::string("I just played #Quibbly You should too ") + kFirstSuffix);
  EXPECT_EQ(sheet.MessageAt(4), std::string("Bounce is life in #Quibbly ") + kFirstSuffix);
  // This row has a suffix of its own, without the maker, who is already named in the message.
  EXPECT_EQ(sheet.MessageAt(3),
            "The new game from @maker is awesome #Quibbly Download: http://go.example/q");
  for (int i = 1; i < sheet.Length(); ++i) {
    std::string message = sheet.MessageAt(i);
    EXPECT_EQ(message.find('~'), std::string::npos);
    if (i != 3) {
      EXPECT_TRUE(message.ends_with(kFirstSuffix)) << message;
    }
  }
}

TEST_F(ShareTextTest, DrawsEachMessageFromTheSharedGenerator) {
  engine::Random::SetSeed(7);
  std::set<std::string> seen;
  // A given row is missed by 400 even draws with a chance of (18/19)^400, under one in a billion.
  for (int i = 0; i < 400; ++i) seen.insert(sheet.RandomMessage());
  EXPECT_EQ(seen.size(), 19u);
  engine::Random::SetSeed(7);
  int position = engine::Random::Range(0, 19);
  // The Range call used up a draw, so the seed is set again to give RandomMessage the same one.
  engine::Random::SetSeed(7);
  EXPECT_EQ(sheet.RandomMessage(), sheet.MessageAt(position));
}
