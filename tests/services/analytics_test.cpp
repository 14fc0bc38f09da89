/*
 * Checks that a row of the analytics table writes one info line to the engine log when its Log is
 * called, and that the direct event, screen and other calls write none. Each test fills a fresh
 * table through AnalyticsRows, then looks up or counts the lines heard.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/scene/service_store.h"
#include "log_lines.h"
#include "services/analytics/sheet_analytics.h"

namespace {

using engine::LogLevel;

// The store is declared first, so it is built before the table and the log and outlives both. The
// log already listens when Init runs, so a line written by Init would upset the tests that check
// Size.
struct AnalyticsRows {
  engine::ScopedServiceStore services;
  DataTypes::SheetAnalytics sheet;
  LogLines log;
  AnalyticsRows() { sheet.Init(); }
};

TEST(Analytics, TheTableHoldsEveryRowFoundByIdOrGetter) {
  AnalyticsRows rows;
  EXPECT_EQ(rows.sheet.Length(), 39);
  EXPECT_EQ(&rows.sheet.Goto_Settings(), rows.sheet.Item("Goto_Settings"));
  EXPECT_EQ(rows.sheet.Item("Goto_Nowhere"), nullptr);
  EXPECT_EQ(rows.sheet.Screen_LevelComplete().callType, DAnalytics::eCallType::Screen);
}

TEST(Analytics, LogWritesOneLineOfTheRowAndNeverTheValue) {
  AnalyticsRows rows;
  rows.sheet.App_Started().Log(1);
  rows.sheet.Customise_Reward().Log(std::int64_t{3});
  rows.sheet.Screen_LevelStart().Log(std::int64_t{0});
  EXPECT_TRUE(rows.log.Has(LogLevel::Info, "C: App, A: Opened, L: Normal"));
  EXPECT_TRUE(rows.log.Has(LogLevel::Info, "C: Customise, A: Video, L: "));
  EXPECT_TRUE(rows.log.Has(LogLevel::Info, "S: Level Start "));
  // Three calls make three lines, and the values 1, 3 and 0 appear in none of them.
  EXPECT_EQ(rows.log.Size(), 3u);
}

TEST(Analytics, AFloatValueLogsTheSameLineWhateverItHolds) {
  AnalyticsRows rows;
  const DAnalytics& pause = rows.sheet.Pause();
  // NaN, infinity and -1e30 have no defined conversion to a 64-bit integer, so the line must not
  // depend on one.
  for (float value : {2.9f, -2.9f, std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity(), -1e30f}) {
    pause.Log(value);
  }
  EXPECT_EQ(rows.log.Count("C: Game, A: Pause, L: Level "), 5);
}

TEST(Analytics, EventAndScreenOperationsHaveNoEffect) {
  AnalyticsRows rows;
  rows.sheet.Gif().LogEvent(0, "", "", "Enabled");
  rows.sheet.Screen_LevelFail().LogScreen({{2, "SetLevel"}, {3, "1"}});
  rows.sheet.Language_Changed().LogEvent(0, "", "ja", "", {});
  DAnalytics::Init();
  DAnalytics::LogScreen("Home");
  DAnalytics::LogEvent("Game", "Open", "", 1);
  DAnalytics::LogException("boom", true);
  DAnalytics::LogItem("", "", "", "", 0.0, 0);
  DAnalytics::LogSocial("", "", "");
  DAnalytics::LogTiming("", 0, "", "");
  DAnalytics::LogTransaction("", "", 0.0, 0.0, 0.0);
  EXPECT_EQ(rows.log.Size(), 0u);
}

}  // namespace
