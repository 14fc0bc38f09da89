/*
 * Fills the achievements table, using each row's getter name both as its id and as the key to its
 * Google Play id.
 */
#include "services/games/sheet_achievements.h"

#include "services/games/games_service_ids.h"

namespace DataTypes {

SheetAchievements::SheetAchievements()
    : Sheet({"id", "string idGooglePlay", "string idApple", "valueToUnlock"}, kRowCount) {}

void SheetAchievements::Init() {
  // The ids are copied into the rows, so a later Install does not change rows already built.
  const auto& ids = GamesServiceIds::Current().achievements;
#define QUIBBLY_ACHIEVEMENT_ROW(getter, suffix, target)              \
  Achievements{#getter, GamesServiceIds::GooglePlayId(ids, #getter), \
               GamesServiceIds::AppleId(suffix), target},
  Fill({QUIBBLY_ACHIEVEMENT_ROWS(QUIBBLY_ACHIEVEMENT_ROW)});
#undef QUIBBLY_ACHIEVEMENT_ROW
}

}  // namespace DataTypes
