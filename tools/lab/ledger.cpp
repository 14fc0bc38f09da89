/*
 * Gathers coins, unlocks, pickups and wins through the settings and score code into one JSON
 * object of numbers. The thresholds, purchases and wins are counted afresh on each call by walking
 * the data sheets, not read from a stored total.
 */
#include "tools/lab/ledger.h"

#include "content/sheet_characters.h"
#include "content/sheet_set_levels.h"
#include "content/sheet_themes.h"
#include "content/sheet_unlock.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"

namespace lab {

engine::Json Ledger() {
  using engine::Json;
  int coins = GameSettings::CoinsCollected();
  int thresholds = 0;
  for (int i = 0; i < Data::Unlock().Length(); ++i) {
    // A threshold counts from its exact number of coins on: 50 coins meet a row that requires 50,
    // but not one that requires 51.
    if (Data::Unlock().Item(i).required <= coins) ++thresholds;
  }
  // The first theme and character are everyone's; the rest cost a point each.
  int bought = 0;
  for (int i = 1; i < Data::Themes().Length(); ++i) {
    if (GameSettings::CheckThemeUnlocked(&Data::Themes().Item(i))) ++bought;
  }
  for (int i = 1; i < Data::Characters().Length(); ++i) {
    if (GameSettings::CheckCharacterUnlocked(&Data::Characters().Item(i))) ++bought;
  }
  int won = 0;
  for (int i = 0; i < Data::SetLevels().Length(); ++i) {
    if (ScoreManager::IsSetLevelComplete(Data::SetLevels().Item(i).id)) ++won;
  }
  return Json::MakeObject(
      {{"coins", Json::MakeNumber(coins)},
       {"thresholds", Json::MakeNumber(thresholds)},
       {"points", Json::MakeNumber(GameSettings::UnlockPoints())},
       {"bought", Json::MakeNumber(bought)},
       {"pickups", Json::MakeNumber(ScoreManager::GetTotalCollectedCountForSetLevel())},
       {"won", Json::MakeNumber(won)}});
}

}  // namespace lab
