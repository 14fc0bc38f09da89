// The game's clock for days and waits (seeds of the day, time left in the day, reward
// spacing): it follows the boot-time monotonic clock from an anchor, so changing the
// device clock doesn't move it. The anchor (the wall time at one boot-clock reading,
// with the boot's id) is kept in the data folder, so every launch within one boot
// reads the same time line; a new boot takes the wall clock anew.
//
// Times are ticks: 100-nanosecond steps since 00:00 of 1 January of the year 1.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class Platform;

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
// 1970-01-01 in ticks.
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// Where the clock's readings come from; the headless platform and tests drive them.
struct ClockSources {
  std::function<std::int64_t()> wallUtcTicks;     // the device clock, which may be changed
  std::function<std::int64_t()> bootNanoseconds;  // monotonic since boot, sleep included
  std::function<std::string()> bootId;            // new at every boot; empty when unknown
  // The local zone's offset from UTC at a UTC instant, in ticks.
  std::function<std::int64_t(std::int64_t utcTicks)> localOffsetTicks;

  static ClockSources System();
  // The platform's clocks and boot id (the headless one drives them); the platform
  // must outlive the clock.
  static ClockSources FromPlatform(const Platform& platform);
};

// A point of the local calendar.
struct CivilTime {
  int year = 1;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int dayOfWeek = 1;  // 0 Sunday to 6 Saturday
};
CivilTime CivilFromTicks(std::int64_t ticks);
std::int64_t TicksFromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                            int second = 0);

class TrustedClock {
 public:
  static constexpr const char* kAnchorFileName = "clock.anchor";

  // The system's sources, with the anchor kept in memory only.
  TrustedClock();
  // Given sources, anchored in memory only: a run that sets its own "now" (the lab)
  // must not pick up the anchor of an earlier run.
  explicit TrustedClock(ClockSources sources);
  explicit TrustedClock(std::filesystem::path dataDir,
                        ClockSources sources = ClockSources::System());

  std::int64_t NowUtcTicks() const;
  // The local date and time: what the game means by "now".
  std::int64_t NowLocalTicks() const;
  CivilTime NowLocal() const { return CivilFromTicks(NowLocalTicks()); }

  // Subtracted from every reading. The remote-settings reply sets it to line the clock
  // up with the server's.
  std::int64_t OffsetTicks() const { return offsetTicks_; }
  void SetOffsetTicks(std::int64_t ticks) { offsetTicks_ = ticks; }

 private:
  bool LoadAnchor(const std::string& bootId);
  void SaveAnchor(const std::string& bootId) const;
  std::int64_t AnchoredUtcTicks() const;

  std::filesystem::path anchorPath_;
  ClockSources sources_;
  std::int64_t anchorWallTicks_ = 0;
  std::int64_t anchorBootNanoseconds_ = 0;
  std::int64_t offsetTicks_ = 0;
};

}  // namespace engine
