// The figures that the screens show, in their fixed forms: totals with thousands grouped
// by the device's separator ("#,##0", "###,##0"), distances times ten as whole numbers
// ("0"), a share of the level as a percentage with one decimal, and the titles from the
// copy table in upper case. The formats round to the nearest whole number, halves away
// from zero; where a figure is to be rounded down, the caller floors it first.
#pragma once

#include <cstdint>
#include <string>

class DTranslation;

namespace figures {

constexpr float kDistanceShown = 10;  // world units are shown ten times larger
constexpr const char* kNoScore = "---";

// The nearest whole number, halves away from zero; held at the ends of the range, and 0
// for a value that is not a number.
std::int64_t Rounded(double value);
std::string Grouped(std::int64_t value);  // "#,##0" (and "###,##0", which writes the same)
std::string Distance(float distance);     // "0" of the distance times ten
std::string Percent(float share);         // "0.0%" of a share (0.5 gives 50.0%)
std::string Plain(std::int64_t value);
// A copy row in the current language, upper-cased by the device's rules.
std::string UpperCopy(const DTranslation& row);

}  // namespace figures
