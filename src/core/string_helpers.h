// The short texts of times and dates that the game shows and logs: run times, the
// best daily time, the time left in the day, and the date of analytics events.
// Every part is floored, so a time never shows more than has passed.
#pragma once

#include <string>

#include "engine/platform/trusted_clock.h"

class StringHelpers {
 public:
  // Minutes wrap at 60 in the forms without hours.
  static std::string FormatTimeMMSSms(float seconds);                  // 75.25 gives 01:15.250
  static std::string FormatTimeMMSS(float seconds);                    // 75.25 gives 01:15
  static std::string FormatTimeMS(float seconds);                      // 75.25 gives 250
  static std::string FormatTimeHHMMSS(float seconds);                  // 3725 gives 01:02:05
  static std::string FormatTimeHHMM(float seconds);                    // 3725 gives 01:02
  static std::string FormatTimeDDMMYY(const engine::CivilTime& date);  // 07/03/24
};
