#include "ui/screens/game_screen_figures.h"

#include <fmt/format.h>
#include <cmath>

#include "text/language_host.h"
#include "text/translation.h"

namespace figures {

std::string Grouped(std::int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

std::string Distance(float distance) {
  return std::to_string(static_cast<std::int64_t>(std::floor(distance * kDistanceShown)));
}

std::string Percent(float share) { return fmt::format("{:.1f}%", share * 100); }

std::string Plain(std::int64_t value) { return std::to_string(value); }

std::string UpperCopy(const DTranslation& row) {
  return CurrentLanguageHost().upperCase(row.copy());
}

}  // namespace figures
