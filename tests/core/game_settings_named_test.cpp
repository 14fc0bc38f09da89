/*
 * Checks the settings that have their own named accessors: defaults, keys in the store, and values
 * that depend on the clock. Tests of time put a trusted clock at a chosen local time and zone, and
 * calling SetLocalNow again moves it. Tests of persistence call Relaunch between writing and
 * reading, so that the value has to come from the store and not from memory.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/game_settings.h"
#include "engine/platform/trusted_clock.h"
#include "store_fixture.h"
#include "support/store_hooks.h"

namespace {

// One hour in clock ticks, the unit in which zones and waiting times are given here.
constexpr std::int64_t kHourTicks = 3600 * engine::kTicksPerSecond;

class NamedSettings : public store_test::StoreTest {
 protected:
  // Puts the clock at a local time, in a zone `zoneHours` east of UTC.
  void SetLocalNow(std::int64_t localTicks, int zoneHours = 0) {
    zone_ = zoneHours * kHourTicks;
    // UTC is derived from the local time asked for, so 01:00 in a zone two hours east becomes
    // 23:00 of the day before.
    utc_ = localTicks - zone_;
    // The sources read the fixture's fields through this each time they are called, so the clock
    // must not be used after the fixture is gone.
    engine::ClockSources sources{[this] { return utc_; }, [this] { return boot_; },
                                 [] { return std::string(); },
                                 [this](std::int64_t) { return zone_; }};
    engine::Services().Emplace<engine::TrustedClock>(DataDir(), sources);
  }

 private:
  std::int64_t utc_ = 0;
  std::int64_t zone_ = 0;
  // Stays at 1, so no time since boot passes between two settings of the clock.
  std::int64_t boot_ = 1;
};

TEST_F(NamedSettings, AFreshInstallReadsTheDefaults) {
  SetLocalNow(engine::TicksFromCivil(2024, 5, 1, 9, 0, 0));
  EXPECT_EQ(GameSettings::CoinFrequency(), 0.05f);
  EXPECT_EQ(GameSettings::MaxCoinsPerPiece(), 2);
  EXPECT_EQ(GameSettings::CheckpointFrequency(), 5);
  EXPECT_TRUE(GameSettings::CheckpointsInDaily());
  // The largest 32-bit integer, a threshold that no 32-bit count of coins can exceed.
  EXPECT_EQ(GameSettings::MinCoinsForDoubleCoinsReward(), 2147483647);
  EXPECT_EQ(GameSettings::MinSecondsBetweenInterstitials(), 30.0f);
  EXPECT_EQ(GameSettings::GlobalDistance(), 0);
  EXPECT_TRUE(GameSettings::GifRecording());
  EXPECT_EQ(GameSettings::WatchVideoCoinRewardLastWatched(), 6);
  // The default time of the last video is a mere 6 ticks, far in the past, so the wait is long
  // over on a fresh install.
  EXPECT_TRUE(GameSettings::CanWatchCoins());
}

TEST_F(NamedSettings, TunablesPersistUnderTheirKeys) {
  GameSettings::SetCoinFrequency(0.25f);
  // Too large for 32 bits, so the value survives only if it is kept as a 64-bit number throughout.
  GameSettings::SetGlobalDistance(123456789012);
  GameSettings::SetMinDistanceforInterstitials(4.5f);
  Relaunch();
  EXPECT_EQ(GameSettings::CoinFrequency(), 0.25f);
  EXPECT_EQ(GameSettings::GlobalDistance(), 123456789012);
  EXPECT_EQ(GameSettings::MinDistanceforInterstitials(), 4.5f);
  EXPECT_TRUE(Prefs().Has("coinFreq"));
  EXPECT_TRUE(Prefs().Has("GlobalDist"));
  EXPECT_TRUE(Prefs().Has("Ads_MinDist"));
}

// Checkpoints go on piece indexes divisible by the spacing: 0 would divide by zero.
TEST_F(NamedSettings, ACheckpointSpacingBelowOneReadsAsTheDefault) {
  struct Case {
    std::int32_t stored;
    std::int32_t read;
  };
  // 1 is the smallest spacing accepted; 0 and -3 both read as 5.
  for (const Case& c : {Case{0, 5}, Case{-3, 5}, Case{1, 1}, Case{7, 7}}) {
    GameSettings::SetCheckpointFrequency(c.stored);
    // Without this the read could be answered from memory and would not show how a stored value is
    // treated.
    Relaunch();
    EXPECT_EQ(GameSettings::CheckpointFrequency(), c.read) << c.stored;
  }
}

TEST_F(NamedSettings, TheSeedOfTheDayHoldsFromMidnightToMidnight) {
  const std::int64_t newYear = engine::TicksFromCivil(2024, 1, 1);
  SetLocalNow(newYear);
  EXPECT_EQ(GameSettings::DailyChallengeSeed(), -1728004096);
  EXPECT_EQ(GameSettings::DailyEndlessSeed(), -1727880640);
  // The whole day is left at midnight: 24 * 3600 seconds.
  EXPECT_EQ(GameSettings::DailyTimeRemaining(), 86400.0f);
  // The last tick of the same day: the seed is unchanged, and the time left is tiny but not yet
  // zero.
  SetLocalNow(newYear + engine::kTicksPerDay - 1);
  EXPECT_EQ(GameSettings::DailyChallengeSeed(), -1728004096);
  EXPECT_LT(GameSettings::DailyTimeRemaining(), 0.001f);
  EXPECT_GT(GameSettings::DailyTimeRemaining(), 0.0f);
  SetLocalNow(newYear + engine::kTicksPerDay);
  EXPECT_NE(GameSettings::DailyChallengeSeed(), -1728004096);
}

TEST_F(NamedSettings, TwoZonesCanHaveDifferentDaysAtOneMoment) {
  const std::int64_t utc = engine::TicksFromCivil(2024, 1, 1, 23, 0, 0);
  SetLocalNow(utc, 0);
  std::int32_t london = GameSettings::DailyChallengeSeed();
  // Two hours are added to both the local time and the zone, so UTC stays the same. It is 23:00 on
  // 1 January in the first zone and 01:00 on 2 January in this one.
  SetLocalNow(utc + 2 * kHourTicks, 2);
  EXPECT_NE(GameSettings::DailyChallengeSeed(), london);
}

TEST_F(NamedSettings, CoinVideosWaitTheirDelay) {
  const std::int64_t now = engine::TicksFromCivil(2024, 5, 1, 12, 0, 0);
  SetLocalNow(now);
  GameSettings::SetWatchVideoCoinRewardLastWatched(now - 5 * kHourTicks);
  EXPECT_FALSE(GameSettings::CanWatchCoins());
  // The wait is six hours and its end is included: exactly six hours is enough, five is not.
  GameSettings::SetWatchVideoCoinRewardLastWatched(now - 6 * kHourTicks);
  EXPECT_TRUE(GameSettings::CanWatchCoins());
}

TEST_F(NamedSettings, TheDeviceIdIsMadeOnceAndAnewAfterAnErase) {
  std::string id = GameSettings::DeviceID();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(GameSettings::DeviceID(), id);
  Relaunch();
  EXPECT_EQ(GameSettings::DeviceID(), id);
  GameSettings::DeleteAll();
  // The erase removes the stored id and the remembered one, so the next read has to make a new
  // one.
  EXPECT_NE(GameSettings::DeviceID(), id);
  Prefs().Set("deviceID", "damaged");
  // Deleting clears the value remembered from the earlier reads, but takes the stored entry with
  // it, so the damaged text is written a second time.
  GameSettings::DeletePref("deviceID");
  Prefs().Set("deviceID", "damaged");
  // An entry that can't be read gives this fixed text and not a fresh id.
  EXPECT_EQ(GameSettings::DeviceID(), "INVALID DEVICE ID");
}

TEST_F(NamedSettings, ScoringIsOffWithoutTheMenus) {
  // With the fixture's own hooks scoring is on; the next two steps turn it off with a hook that
  // answers false and with no hooks at all.
  EXPECT_FALSE(GameSettings::DisableScoringAndProgress());
  GameSettings::SetHooks(test_support::StoreHooks([] { return false; }));
  EXPECT_TRUE(GameSettings::DisableScoringAndProgress());
  GameSettings::SetHooks({});
  EXPECT_TRUE(GameSettings::DisableScoringAndProgress());
}

}  // namespace
