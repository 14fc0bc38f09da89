// The achievement, leaderboard and analytics tables that a run's results write to.
// Built and filled on first use, once for the running engine, until the table
// registry owns them.
#pragma once

namespace DataTypes {
class SheetAchievements;
class SheetAnalytics;
class SheetLeaderboards;
}  // namespace DataTypes

namespace result_sheets {
DataTypes::SheetAchievements& Achievements();
DataTypes::SheetLeaderboards& Leaderboards();
DataTypes::SheetAnalytics& Analytics();
}  // namespace result_sheets
