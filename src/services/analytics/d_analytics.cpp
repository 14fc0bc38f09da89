/*
 * Writes an event or screen row to the engine log as one line; the other reporting operations have
 * empty bodies. Both Log overloads here end in the 64-bit one, which picks the line's form by
 * callType.
 */
#include "services/analytics/d_analytics.h"

#include <cmath>
#include <limits>

#include "engine/scene/log.h"

namespace {

// Truncates toward zero; a value beyond the range (or not a number) would make the
// conversion undefined, so it saturates instead.
std::int64_t Truncated(float value) {
  // NaN compares false with both limits, so without this test it would reach the cast.
  if (std::isnan(value)) return 0;
  constexpr float kLimit = 9.2e18f;  // just inside the range of a 64-bit integer
  if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  // Here the value surely fits: 2.9 gives 2 and -2.9 gives -2.
  return static_cast<std::int64_t>(value);
}

}  // namespace

void DAnalytics::Log(std::int64_t) const {
  switch (callType) {
    case eCallType::Screen:
      engine::LogInfo("S: {}", category);
      return;
    case eCallType::Event:
      engine::LogInfo("C: {}, A: {}, L: {}", category, action, label);
      return;
  }
}

// Truncated returns a 64-bit integer, which selects the other overload; passing the float itself
// would recurse without end.
void DAnalytics::Log(float value) const { Log(Truncated(value)); }

void DAnalytics::LogEvent(std::int64_t, std::string_view, std::string_view, std::string_view,
                          const Dimensions&) const {}

void DAnalytics::LogScreen(const Dimensions&) const {}

void DAnalytics::LogScreen(std::string_view) {}

void DAnalytics::LogEvent(std::string_view, std::string_view, std::string_view, std::int64_t) {}

void DAnalytics::LogException(std::string_view, bool) {}

void DAnalytics::LogItem(std::string_view, std::string_view, std::string_view, std::string_view,
                         double, std::int64_t) {}

void DAnalytics::LogSocial(std::string_view, std::string_view, std::string_view) {}

void DAnalytics::LogTiming(std::string_view, std::int64_t, std::string_view, std::string_view) {}

void DAnalytics::LogTransaction(std::string_view, std::string_view, double, double, double) {}
