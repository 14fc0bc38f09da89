/*
 * Checks that engine::TrustedClock follows real elapsed time, not changes to the device's wall
 * clock. The first launch in a boot pairs the wall clock with the boot clock in an anchor file;
 * later readings add the boot time passed since. FakeDevice supplies both clocks, the boot id and
 * the zone, and a test changes them between readings. The last part runs the clock on the headless
 * platform instead.
 */
#include "engine/platform/trusted_clock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::kTicksPerSecond;

constexpr std::int64_t kHourTicks = 3600 * kTicksPerSecond;
constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

// A device whose clock, boot clock and boot the test sets.
struct FakeDevice {
  std::int64_t wall = engine::TicksFromCivil(2024, 3, 7, 12, 0, 0);
  std::int64_t bootNanoseconds = 5 * kNanosecondsPerSecond;
  std::string bootId = "boot-1";
  std::int64_t zone = 2 * kHourTicks;

  // The functions read the device at each call, so later changes to its fields are seen. They hold
  // its address, so the device must outlive the clock.
  engine::ClockSources Sources() {
    return {[this] { return wall; }, [this] { return bootNanoseconds; }, [this] { return bootId; },
            [this](std::int64_t) { return zone; }};
  }
  // Moves both clocks together, as real time does. Changing wall alone stands for someone setting
  // the clock.
  void Pass(std::int64_t seconds) {
    wall += seconds * kTicksPerSecond;
    bootNanoseconds += seconds * kNanosecondsPerSecond;
  }
};

class TrustedClockTest : public ::testing::Test {
 protected:
  TrustedClockTest() {
    std::string pattern = (fs::temp_directory_path() / "quibbly-clock-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  ~TrustedClockTest() override { fs::remove_all(dir_); }
  // Each call is a new launch on the same folder, so it finds the anchor an earlier one left.
  std::unique_ptr<engine::TrustedClock> Launch() {
    return std::make_unique<engine::TrustedClock>(dir_, device_.Sources());
  }

  fs::path dir_;
  FakeDevice device_;
};

TEST_F(TrustedClockTest, ChangingTheDeviceClockDoesNotMoveIt) {
  auto clock = Launch();
  const std::int64_t start = clock->NowUtcTicks();
  EXPECT_EQ(start, device_.wall);
  device_.Pass(10);
  device_.wall += 48 * kHourTicks;  // the player winds the clock two days on
  EXPECT_EQ(clock->NowUtcTicks(), start + 10 * kTicksPerSecond);
}

TEST_F(TrustedClockTest, LaunchesWithinOneBootShareTheAnchor) {
  const std::int64_t start = Launch()->NowUtcTicks();
  device_.Pass(60);
  device_.wall -= 24 * kHourTicks;
  // The boot clock moved 60 seconds; the wall clock set back a day is ignored.
  EXPECT_EQ(Launch()->NowUtcTicks(), start + 60 * kTicksPerSecond);
}

TEST_F(TrustedClockTest, ANewBootOrADamagedAnchorTakesTheWallClockAnew) {
  // Called only to leave an anchor for boot-1.
  Launch();
  device_.Pass(60);
  device_.wall += 24 * kHourTicks;
  device_.bootId = "boot-2";
  device_.bootNanoseconds = 3 * kNanosecondsPerSecond;
  EXPECT_EQ(Launch()->NowUtcTicks(), device_.wall);

  std::ofstream(dir_ / engine::TrustedClock::kAnchorFileName) << "garbage\n";
  // Had the old anchor still counted, the answer would be an hour behind the wall clock.
  device_.wall += kHourTicks;
  EXPECT_EQ(Launch()->NowUtcTicks(), device_.wall);
}

TEST_F(TrustedClockTest, LocalTimeAddsTheZoneAndTheServerOffsetIsSubtracted) {
  auto clock = Launch();
  EXPECT_EQ(clock->NowLocalTicks(), device_.wall + device_.zone);
  clock->SetOffsetTicks(kHourTicks);
  EXPECT_EQ(clock->NowLocalTicks(), device_.wall + device_.zone - kHourTicks);
  engine::CivilTime local = clock->NowLocal();
  // 12:00 UTC plus the zone's 2 hours less the offset's 1 hour is 13:00.
  EXPECT_EQ(local.hour, 13);
  EXPECT_EQ(local.day, 7);
}

TEST(CivilTime, TicksAndTheCalendarAgree) {
  EXPECT_EQ(engine::TicksFromCivil(2024, 1, 1), 638396640000000000);
  EXPECT_EQ(engine::TicksFromCivil(1970, 1, 1), engine::kUnixEpochTicks);
  engine::CivilTime t = engine::CivilFromTicks(engine::TicksFromCivil(2023, 12, 31, 23, 59, 58));
  EXPECT_EQ(t.year, 2023);
  EXPECT_EQ(t.month, 12);
  EXPECT_EQ(t.day, 31);
  EXPECT_EQ(t.hour, 23);
  EXPECT_EQ(t.minute, 59);
  EXPECT_EQ(t.second, 58);
  EXPECT_EQ(t.dayOfWeek, 0);  // a Sunday
  EXPECT_EQ(engine::CivilFromTicks(engine::TicksFromCivil(2024, 1, 1)).dayOfWeek, 1);
}

}  // namespace

#include "engine/platform/headless_platform.h"

namespace {

TEST(TrustedClockOnAPlatform, FollowsTheHeadlessClocksAndZone) {
  engine::HeadlessPlatform platform;
  const std::int64_t noon = engine::TicksFromCivil(2026, 3, 1, 12, 0, 0);
  // A tick is 100 nanoseconds, so dividing by ten gives microseconds since 1970. The 60 is the
  // zone in minutes, which makes noon UTC 13:00 local.
  platform.SetWallClock((noon - engine::kUnixEpochTicks) / 10, 60);
  engine::TrustedClock clock(engine::ClockSources::FromPlatform(platform));
  EXPECT_EQ(clock.NowUtcTicks(), noon);
  EXPECT_EQ(clock.NowLocal().hour, 13);
  platform.WaitForNextFrame(2.0);
  // Waiting moves the headless clocks by the time asked for, without a real delay being measured
  // here.
  EXPECT_EQ(clock.NowUtcTicks(), noon + 2 * kTicksPerSecond);
}

}  // namespace
