/*
 * Builds the leaderboard sheet in two steps: the constructor passes on the headings and row count,
 * and Init looks up the ids and fills the rows.
 */
#include "services/games/sheet_leaderboards.h"

#include "services/games/games_service_ids.h"

namespace DataTypes {

SheetLeaderboards::SheetLeaderboards()
    : Sheet({"id", "string idGooglePlay", "string idApple"}, kRowCount) {}

void SheetLeaderboards::Init() {
  const auto& ids = GamesServiceIds::Current().leaderboards;
// #getter turns the name into text, so the Crowns row uses "Crowns" both as its id and as the key
// for the Google Play lookup.
#define QUIBBLY_LEADERBOARD_ROW(getter, suffix)                      \
  Leaderboards{#getter, GamesServiceIds::GooglePlayId(ids, #getter), \
               GamesServiceIds::AppleId(suffix)},
  Fill({QUIBBLY_LEADERBOARD_ROWS(QUIBBLY_LEADERBOARD_ROW)});
#undef QUIBBLY_LEADERBOARD_ROW
}

}  // namespace DataTypes
