#include "gameplay/level/result_sheets.h"

#include "engine/scene/service_store.h"
#include "services/analytics/sheet_analytics.h"
#include "services/games/sheet_achievements.h"
#include "services/games/sheet_leaderboards.h"

namespace {
struct Sheets {
  Sheets() {
    achievements.Init();
    leaderboards.Init();
    analytics.Init();
  }
  DataTypes::SheetAchievements achievements;
  DataTypes::SheetLeaderboards leaderboards;
  DataTypes::SheetAnalytics analytics;
};
Sheets& Get() { return engine::Services().Get<Sheets>(); }
}  // namespace

namespace result_sheets {
DataTypes::SheetAchievements& Achievements() { return Get().achievements; }
DataTypes::SheetLeaderboards& Leaderboards() { return Get().leaderboards; }
DataTypes::SheetAnalytics& Analytics() { return Get().analytics; }
}  // namespace result_sheets
