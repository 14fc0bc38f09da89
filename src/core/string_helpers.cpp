/*
 * Turns a time in seconds, or a calendar date, into fixed-width text for display. Parts are cut
 * down, never rounded up, so a shown second has fully passed. Fields are padded with zeros to a
 * minimum width, and larger values take more digits.
 */
#include "core/string_helpers.h"

#include <fmt/format.h>

#include <cmath>

// Single precision throughout, as the texts have always been made: 1.3 seconds show
// 299 milliseconds, since 1.3 as a float is a little less than 1.3.
namespace {

constexpr float kSecondsPerMinute = 60.0f;
constexpr float kMinutesPerHour = 60.0f;
constexpr float kMillisecondsPerSecond = 1000.0f;
constexpr int kCenturyYears = 100;

long long Floor(float value) { return static_cast<long long>(std::floor(value)); }

// Wraps at the hour: 3725 seconds are 62 minutes and give 2.
long long Minutes(float seconds) {
  return Floor(std::fmod(seconds / kSecondsPerMinute, kMinutesPerHour));
}
long long WholeSeconds(float seconds) { return Floor(std::fmod(seconds, kSecondsPerMinute)); }
long long Milliseconds(float seconds) {
  return Floor((seconds - std::floor(seconds)) * kMillisecondsPerSecond);
}

}  // namespace

// Hours are dropped, so 3725.5 gives "02:05.500".
std::string StringHelpers::FormatTimeMMSSms(float seconds) {
  return fmt::format("{:02}:{:02}.{:03}", Minutes(seconds), WholeSeconds(seconds),
                     Milliseconds(seconds));
}

std::string StringHelpers::FormatTimeMMSS(float seconds) {
  return fmt::format("{:02}:{:02}", Minutes(seconds), WholeSeconds(seconds));
}

std::string StringHelpers::FormatTimeMS(float seconds) {
  return fmt::format("{:03}", Milliseconds(seconds));
}

// 3725 gives "01:02:05". Hours do not wrap at a day: 100 hours show as "100:00:00".
std::string StringHelpers::FormatTimeHHMMSS(float seconds) {
  long long hours = Floor(seconds / kSecondsPerMinute / kMinutesPerHour);
  long long minutes = Floor(seconds / kSecondsPerMinute) % static_cast<long long>(kMinutesPerHour);
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, WholeSeconds(seconds));
}

std::string StringHelpers::FormatTimeHHMM(float seconds) {
  // 3725 seconds give "01:02"; the 5 left over are cut off.
  float m = seconds / kSecondsPerMinute;
  return fmt::format("{:02}:{:02}", Floor(m / kMinutesPerHour),
                     Floor(std::fmod(m, kMinutesPerHour)));
}

std::string StringHelpers::FormatTimeDDMMYY(const engine::CivilTime& date) {
  // Day comes first, and 2024 is shortened to "24".
  return fmt::format("{:02}/{:02}/{:02}", date.day, date.month, date.year % kCenturyYears);
}
