// The figures that the screens around a run show, in their fixed forms: totals
// with grouped thousands, distances times ten and floored, a share of the level as
// a percentage with one decimal, and the titles from the copy table in upper case.
#pragma once

#include <cstdint>
#include <string>

class DTranslation;

namespace figures {

constexpr float kDistanceShown = 10;  // world units are shown ten times larger
constexpr const char* kNoScore = "---";

std::string Grouped(std::int64_t value);  // "#,##0"
std::string Distance(float distance);     // "0" of the distance times ten
std::string Percent(float share);         // "0.0%" of a share (0.5 gives 50.0%)
std::string Plain(std::int64_t value);
// A copy row in the current language, upper-cased by the device's rules.
std::string UpperCopy(const DTranslation& row);

}  // namespace figures
