/*
 * Checks that the game's data tables are built on the first read and then shared. Each test opens
 * a service store of its own, which plays the part of one launch, so tables built in one store
 * don't carry over to the next.
 */
#include "core/data.h"

#include <gtest/gtest.h>

#include "content/sheet_backgrounds.h"
#include "content/sheet_daily_challenges.h"
#include "content/sheet_languages.h"
#include "content/sheet_links.h"
#include "content/sheet_unlock.h"
#include "engine/scene/service_store.h"

TEST(Data, TheFirstReadBuildsEveryTableAndLaterReadsGiveTheSameOnes) {
  engine::ScopedServiceStore services;
  DataTypes::SheetBackgrounds& first = Data::Backgrounds();
  EXPECT_EQ(&Data::Backgrounds(), &first);
  // Reading one table filled the others too.
  EXPECT_EQ(Data::Languages().Item(0).id, "en");
  EXPECT_EQ(Data::Links().HowToPlay().id, "HowToPlay");
  EXPECT_EQ(Data::DailyChallenges().Hard().levelLengthMax, 20);
  EXPECT_EQ(Data::Unlock().Item(98).required, 3111);
  EXPECT_EQ(first.Item(0).id, "BG_Squared");
}

TEST(Data, ARelaunchBuildsTheTablesAnew) {
  const DataTypes::Links* before;
  {
    engine::ScopedServiceStore services;
    // Set before the first read of the links, so that the table is built with this host.
    DataTypes::SheetLinks::SetHost("go.example");
    before = &Data::Links().KorvSite();
    EXPECT_EQ(before->url, "http://go.example/QBLwww");
  }
  engine::ScopedServiceStore services;
  // The host set in the first store is forgotten as well: the new table has the default one.
  EXPECT_EQ(Data::Links().KorvSite().url, "http://links.quibbly.example/QBLwww");
}
