// The achievement, leaderboard and analytics tables that a run's results write to:
// the table registry's, reached from here so that gameplay headers need not name
// the services' sheet classes.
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
