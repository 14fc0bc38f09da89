/*
 * Turns a wall clock that can be changed into a steady time line. A clock pairs one wall reading
 * with one boot-clock reading, and later times are that wall reading plus the boot time elapsed
 * since. With a data folder, the constructor first tries the pair stored in the anchor file and
 * falls back to fresh readings, which it then stores. Readings come through replaceable functions,
 * backed here by Linux calls or by a Platform. The calendar helpers convert between ticks and
 * dates and keep no state.
 */
#include "engine/platform/trusted_clock.h"

#include <time.h>

#include <charconv>
#include <chrono>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/platform/platform.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

constexpr std::int64_t kNanosecondsPerTick = 100;
constexpr std::int64_t kTicksPerMicrosecond = 10;
constexpr std::int64_t kNanosecondsPerMicrosecond = 1000;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr const char* kBootIdFile = "/proc/sys/kernel/random/boot_id";
// First line of the anchor file, compared whole. Changing it makes existing files unreadable, so
// the next launch anchors afresh.
constexpr const char* kAnchorHeader = "quibbly-clock-anchor 1";

std::int64_t SystemWallUtcTicks() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks +
         std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / kNanosecondsPerTick;
}

std::int64_t SystemBootNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// A file that can't be read leaves the id empty, which the clock takes as "don't store an anchor".
std::string SystemBootId() {
  std::ifstream in(kBootIdFile);
  std::string id;
  std::getline(in, id);
  return id;
}

// The offset includes daylight saving at that instant. Two hours east gives 7,200 seconds, or
// 72,000,000,000 ticks. A failed conversion counts as UTC.
std::int64_t SystemLocalOffsetTicks(std::int64_t utcTicks) {
  time_t seconds = static_cast<time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
  tm local{};
  if (!localtime_r(&seconds, &local)) return 0;
  return static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

// The whole text must be a number: "12x", " 12" and an empty line all fail.
bool ParseInt64(const std::string& text, std::int64_t& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

ClockSources ClockSources::System() {
  return {SystemWallUtcTicks, SystemBootNanoseconds, SystemBootId, SystemLocalOffsetTicks};
}

ClockSources ClockSources::FromPlatform(const Platform& platform) {
  const Platform* p = &platform;
  auto toMicros = [](std::int64_t utcTicks) {
    return (utcTicks - kUnixEpochTicks) / kTicksPerMicrosecond;
  };
  // The order must match the fields of ClockSources. The wall and boot functions have the same
  // type, so swapping them would still compile.
  return {
      [p] { return kUnixEpochTicks + p->WallClockMicros() * kTicksPerMicrosecond; },
      [p] { return p->BootClockMicros() * kNanosecondsPerMicrosecond; },
      [p] { return p->BootId(); },
      [p, toMicros](std::int64_t utcTicks) {
        return static_cast<std::int64_t>(p->UtcOffsetMinutes(toMicros(utcTicks))) *
               kSecondsPerMinute * kTicksPerSecond;
      },
  };
}

// Expects ticks of 0 or more, since division rounds toward zero. One day and 3,661 seconds after
// the Unix epoch gives 1970-01-02 01:01:01, a Friday.
CivilTime CivilFromTicks(std::int64_t ticks) {
  using namespace std::chrono;
  std::int64_t days = ticks / kTicksPerDay - kUnixEpochTicks / kTicksPerDay;
  std::int64_t inDay = ticks % kTicksPerDay / kTicksPerSecond;
  sys_days date{std::chrono::days(days)};
  year_month_day ymd{date};
  CivilTime civil;
  civil.year = static_cast<int>(ymd.year());
  civil.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  civil.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  civil.hour = static_cast<int>(inDay / 3600);
  civil.minute = static_cast<int>(inDay / 60 % 60);
  civil.second = static_cast<int>(inDay % 60);
  civil.dayOfWeek = static_cast<int>(weekday{date}.c_encoding());
  return civil;
}

// The month must be 1 to 12. Hours, minutes and seconds are simply summed, so hour 24 is midnight
// of the next day.
std::int64_t TicksFromCivil(int year, int month, int day, int hour, int minute, int second) {
  using namespace std::chrono;
  sys_days date{std::chrono::year{year} / static_cast<unsigned>(month) /
                static_cast<unsigned>(day)};
  std::int64_t days = date.time_since_epoch().count();
  std::int64_t seconds = static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second;
  return kUnixEpochTicks + days * kTicksPerDay + seconds * kTicksPerSecond;
}

TrustedClock::TrustedClock() : TrustedClock(ClockSources::System()) {}

TrustedClock::TrustedClock(ClockSources sources) : sources_(std::move(sources)) {
  anchorWallTicks_ = sources_.wallUtcTicks();
  anchorBootNanoseconds_ = sources_.bootNanoseconds();
}

TrustedClock::TrustedClock(std::filesystem::path dataDir, ClockSources sources)
    : anchorPath_(dataDir / kAnchorFileName), sources_(std::move(sources)) {
  std::string bootId = sources_.bootId();
  if (!bootId.empty() && LoadAnchor(bootId)) return;
  anchorWallTicks_ = sources_.wallUtcTicks();
  anchorBootNanoseconds_ = sources_.bootNanoseconds();
  // Without a boot id, launches can't tell one boot from the next: anchor afresh.
  if (!bootId.empty()) SaveAnchor(bootId);
}

bool TrustedClock::LoadAnchor(const std::string& bootId) {
  std::ifstream in(anchorPath_);
  std::string header, storedBoot, wall, boot;
  if (!std::getline(in, header) || !std::getline(in, storedBoot) || !std::getline(in, wall) ||
      !std::getline(in, boot)) {
    return false;
  }
  std::int64_t wallTicks = 0, bootNanoseconds = 0;
  // The parsed values stay in locals until every check has passed, so a rejected file leaves the
  // members untouched.
  if (header != kAnchorHeader || storedBoot != bootId || !ParseInt64(wall, wallTicks) ||
      !ParseInt64(boot, bootNanoseconds)) {
    return false;
  }
  // A boot clock reading from the future can't be of this boot.
  if (bootNanoseconds > sources_.bootNanoseconds()) return false;
  anchorWallTicks_ = wallTicks;
  anchorBootNanoseconds_ = bootNanoseconds;
  return true;
}

// Writes a sibling file and renames it over the anchor, so a write that fails halfway leaves the
// earlier anchor in place.
void TrustedClock::SaveAnchor(const std::string& bootId) const {
  std::error_code error;
  std::filesystem::create_directories(anchorPath_.parent_path(), error);
  std::filesystem::path temporary = anchorPath_;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << kAnchorHeader << '\n'
        << bootId << '\n'
        << anchorWallTicks_ << '\n'
        << anchorBootNanoseconds_ << '\n';
    // Also catches a file that never opened, including when the folder could not be created above.
    if (!out.flush()) {
      LogWarning("Clock: could not keep its anchor in {}; it holds for this launch only",
                 anchorPath_.string());
      return;
    }
  }
  std::filesystem::rename(temporary, anchorPath_, error);
  if (error) {
    LogWarning("Clock: could not keep its anchor in {} ({})", anchorPath_.string(),
               error.message());
  }
}

std::int64_t TrustedClock::AnchoredUtcTicks() const {
  // An elapsed 3,000,000,250 ns adds 30,000,002 ticks; the remainder below 100 ns is dropped.
  std::int64_t elapsed = sources_.bootNanoseconds() - anchorBootNanoseconds_;
  return anchorWallTicks_ + elapsed / kNanosecondsPerTick;
}

std::int64_t TrustedClock::NowUtcTicks() const { return AnchoredUtcTicks() - offsetTicks_; }

std::int64_t TrustedClock::NowLocalTicks() const {
  // The zone's offset is looked up for the anchored instant, before offsetTicks_ is taken off.
  std::int64_t utc = AnchoredUtcTicks();
  return utc + sources_.localOffsetTicks(utc) - offsetTicks_;
}

}  // namespace engine
