/*
 * Exercises the numbered preference slots that keep where the ball died and which pickups were
 * taken, through the two static managers. A load names the mode or level, builds the map in memory
 * and fixes the key prefix that later deaths and pickups are stored under, so it has to come
 * first. Deaths fill fifty slots in turn behind a stored index, while a pickup's slot follows from
 * its piece number. The tests compare the map in memory with the raw keys, since the two may
 * differ until the next load.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/death_point_manager.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "store_fixture.h"

namespace {

class Rings : public store_test::StoreTest {
 protected:
  static int StoredInt(const std::string& key) {
    // The default of -99 makes a missing key fail the comparison instead of passing for a stored
    // 0.
    return GameSettings::GetPrefs(key, std::int32_t{-99});
  }
  static std::size_t PointCount() {
    std::size_t count = 0;
    // The map pointer is null until a load has run, so call this after one.
    for (const auto& [piece, points] : *DeathPointManager::GetCurrentDeathPoints())
      count += points.size();
    return count;
  }
};

TEST_F(Rings, DeathsReadBackAcrossALaunch) {
  EXPECT_EQ(DeathPointManager::GetCurrentDeathPoints(), nullptr);
  DeathPointManager::LoadSetLevelDeaths("Blue Moon");
  DeathPointManager::PlayerDied(2, {1.5f, -0.25f});
  DeathPointManager::PlayerDied(2, {3.0f, 4.0f});
  DeathPointManager::PlayerDied(-1, {0.0f, 0.0f});
  Relaunch();
  DeathPointManager::LoadSetLevelDeaths("Blue Moon");
  const auto& points = *DeathPointManager::GetCurrentDeathPoints();
  ASSERT_EQ(points.at(2).size(), 2u);
  EXPECT_EQ(points.at(2)[0].localPos, glm::vec2(1.5f, -0.25f));
  EXPECT_EQ(points.at(-1).size(), 1u);
  // Deaths filled slots 000 to 002; the index names the slot to be written next.
  EXPECT_EQ(StoredInt("dp_Blue Moon_index"), 3);
  // The index came back with the load, so the fourth death goes to slot 003 and doesn't start over
  // at 000.
  DeathPointManager::PlayerDied(9, {});
  EXPECT_EQ(StoredInt("dp_Blue Moon_pc003"), 9);
}

TEST_F(Rings, TheFiftyFirstDeathOverwritesTheOldestSlot) {
  DeathPointManager::LoadMinBounceDeaths("Escalator");
  // Deaths 0 to 49 fill slots 000 to 049; death 50 wraps round to 000 and leaves the index at 1.
  for (int death = 0; death <= 50; ++death) DeathPointManager::PlayerDied(death, {});
  EXPECT_EQ(StoredInt("dp_minBounce_Escalator_pc000"), 50);
  EXPECT_EQ(StoredInt("dp_minBounce_Escalator_index"), 1);
  EXPECT_EQ(PointCount(), 51u) << "memory keeps every point until the next load";
  DeathPointManager::LoadMinBounceDeaths("Escalator");
  EXPECT_EQ(PointCount(), 50u);
}

TEST_F(Rings, ADeathLoadStopsAtAMissingSlotAndAStoredIndexOutsideTheRingReadsAsZero) {
  DeathPointManager::LoadMarathonDeaths();
  for (int death = 0; death < 3; ++death) DeathPointManager::PlayerDied(death, {});
  GameSettings::DeletePref("dp_Marathon_pc001");
  // The last slot is 049, so 50 is the smallest index outside the ring.
  GameSettings::SetPrefs("dp_Marathon_index", std::int32_t{50});
  DeathPointManager::LoadMarathonDeaths();
  // Slot 000 is read, 001 is missing, and 002 is not reached although it is still stored.
  EXPECT_EQ(PointCount(), 1u);
  DeathPointManager::PlayerDied(7, {});
  EXPECT_EQ(StoredInt("dp_Marathon_pc000"), 7);
  EXPECT_EQ(StoredInt("dp_Marathon_index"), 1);
}

TEST_F(Rings, ClearsDeleteEverySlotEvenPastAGap) {
  DeathPointManager::LoadDailySetLevelsDeaths();
  for (int death = 0; death < 4; ++death) DeathPointManager::PlayerDied(death, {});
  // Leaves a hole before slots 002 and 003; a clear that stopped at the first missing slot, as a
  // load does, would leave them behind.
  GameSettings::DeletePref("dp_Daily_pc001");
  ScoreManager::LoadDailyPickups();
  ScoreManager::PickupCollected(3, 1);
  ScoreManager::PickupCollected(10, 2);
  DeathPointManager::ClearDailyDeaths();
  ScoreManager::ClearDailyPickups();
  for (const char* key : {"dp_Daily_index", "dp_Daily_pc000", "dp_Daily_pc002", "dp_Daily_lpX003",
                          "pp_Daily_idx003", "pp_Daily_flg010"}) {
    EXPECT_FALSE(Prefs().Has(key)) << key;
  }
  EXPECT_EQ(ScoreManager::GetCurrentPickupPoints()->at(10), 2) << "memory waits for the next load";
}

TEST_F(Rings, PickupBitsCombineInTheSlotOfTheirPieceModuloFifty) {
  ScoreManager::LoadMarathonPickups();
  ScoreManager::PickupCollected(7, 1);
  ScoreManager::PickupCollected(7, 2);
  EXPECT_EQ(StoredInt("pp_Marathon_flg007"), 3);
  // 57 % 50 is 7, so piece 57 takes the slot of piece 7. Its flags replace the old 3; combining
  // them would give 7.
  ScoreManager::PickupCollected(57, 4);
  EXPECT_EQ(StoredInt("pp_Marathon_idx007"), 57);
  EXPECT_EQ(StoredInt("pp_Marathon_flg007"), 4);
  ScoreManager::PickupCollected(10, 1);
  Relaunch();
  ScoreManager::LoadMarathonPickups();
  const auto& points = *ScoreManager::GetCurrentPickupPoints();
  EXPECT_EQ(points.at(57), 4);
  EXPECT_EQ(points.at(10), 1) << "a load looks past the empty slots";
  EXPECT_EQ(points.count(7), 0u);
  ScoreManager::UnloadCurrentPickups();
  EXPECT_EQ(ScoreManager::GetCurrentPickupPoints(), nullptr);
}

TEST_F(Rings, NothingIsRecordedWithoutTheMenus) {
  // Drops the fixture's hooks, which answered that progress is recorded. The loads still give
  // maps, but they stay empty and no slot is written.
  GameSettings::SetHooks({});
  DeathPointManager::LoadDailyEndlessDeaths();
  ScoreManager::LoadDailyEndlessPickups();
  DeathPointManager::PlayerDied(1, {});
  ScoreManager::PickupCollected(1, 1);
  EXPECT_TRUE(DeathPointManager::GetCurrentDeathPoints()->empty());
  EXPECT_TRUE(ScoreManager::GetCurrentPickupPoints()->empty());
  EXPECT_FALSE(Prefs().Has("dp_DailyEndless_pc000"));
  EXPECT_FALSE(Prefs().Has("pp_DailyEndless_idx001"));
}

}  // namespace
