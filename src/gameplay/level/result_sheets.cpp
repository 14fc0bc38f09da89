#include "gameplay/level/result_sheets.h"

#include "core/data.h"

// The registry's own tables, so a result, the screens and the settings reply all
// see one achievement, board and analytics row of each kind.
namespace result_sheets {
DataTypes::SheetAchievements& Achievements() { return Data::Achievements(); }
DataTypes::SheetLeaderboards& Leaderboards() { return Data::Leaderboards(); }
DataTypes::SheetAnalytics& Analytics() { return Data::Analytics(); }
}  // namespace result_sheets
