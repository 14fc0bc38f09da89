/*
 * Pins the exact text of the time and date formats, with one table of seconds run through the five
 * time formatters and a few dates through the short date.
 */
#include "core/string_helpers.h"

#include <gtest/gtest.h>

namespace {

TEST(StringHelpers, TimesAreFlooredAndPadded) {
  struct Case {
    float seconds;
    const char* mmssms;
    const char* mmss;
    const char* ms;
    const char* hhmmss;
    const char* hhmm;
  };
  // 3725 seconds are 1 h 2 min 5 s: the formats without hours drop the hour and show 02:05.
  // Fractions are cut off, not rounded, so 1.3f, stored slightly below 1.3, gives 299
  // milliseconds.
  const Case cases[] = {
      {75.25f, "01:15.250", "01:15", "250", "00:01:15", "00:01"},
      {3725.0f, "02:05.000", "02:05", "000", "01:02:05", "01:02"},
      {3600.0f, "00:00.000", "00:00", "000", "01:00:00", "01:00"},  // minutes wrap at 60
      {1.3f, "00:01.299", "00:01", "299", "00:00:01", "00:00"},     // 1.3f is below 1.3
      {0.0f, "00:00.000", "00:00", "000", "00:00:00", "00:00"},
      {360000.0f, "00:00.000", "00:00", "000", "100:00:00", "100:00"},  // hours don't wrap
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringHelpers::FormatTimeMMSSms(c.seconds), c.mmssms) << c.seconds;
    EXPECT_EQ(StringHelpers::FormatTimeMMSS(c.seconds), c.mmss) << c.seconds;
    EXPECT_EQ(StringHelpers::FormatTimeMS(c.seconds), c.ms) << c.seconds;
    EXPECT_EQ(StringHelpers::FormatTimeHHMMSS(c.seconds), c.hhmmss) << c.seconds;
    EXPECT_EQ(StringHelpers::FormatTimeHHMM(c.seconds), c.hhmm) << c.seconds;
  }
}

TEST(StringHelpers, DatesShowDayMonthAndTwoYearDigits) {
  auto date = [](int y, int m, int d) {
    // Going through ticks and back yields the full civil date value that the formatter takes.
    return engine::CivilFromTicks(engine::TicksFromCivil(y, m, d));
  };
  EXPECT_EQ(StringHelpers::FormatTimeDDMMYY(date(2024, 3, 7)), "07/03/24");
  EXPECT_EQ(StringHelpers::FormatTimeDDMMYY(date(2023, 12, 31)), "31/12/23");
  EXPECT_EQ(StringHelpers::FormatTimeDDMMYY(date(2000, 1, 1)), "01/01/00");
}

}  // namespace
