/*
 * Turns numbers and copy rows into display text. Distance goes through Rounded, which keeps the
 * cast to a 64-bit integer within range, and then through Plain.
 */
#include "ui/screens/game_screen_figures.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "engine/platform/locale.h"
#include "text/language_host.h"
#include "text/translation.h"

namespace figures {

std::int64_t Rounded(double value) {
  constexpr double kPastLargest = 9223372036854775808.0;  // 2^63, exactly a double
  if (std::isnan(value)) return 0;
  const double whole = std::round(value);
  // 2^63 itself is one past the largest value, hence >=, while -2^63 still fits, hence < below.
  if (whole >= kPastLargest) return std::numeric_limits<std::int64_t>::max();
  if (whole < -kPastLargest) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(whole);
}

std::string Grouped(std::int64_t value) {
  return engine::FormatNumber(value, "#,##0", engine::SystemCulture());
}

// A distance of 12.34 becomes 123.4 and shows as "123".
std::string Distance(float distance) { return Plain(Rounded(distance * kDistanceShown)); }

std::string Percent(float share) { return fmt::format("{:.1f}%", share * 100); }

std::string Plain(std::int64_t value) { return std::to_string(value); }

std::string UpperCopy(const DTranslation& row) {
  return CurrentLanguageHost().upperCase(row.copy());
}

}  // namespace figures
