/*
 * Marks set levels as won in the running game's save, counting from the first level up. The two
 * mode openers turn unlock thresholds into a count, while OpenSetLevel also sets which level was
 * last played.
 */
#include "tools/lab/opened_save.h"

#include <algorithm>
#include <string>

#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "ui/screens/level_select_screen_last_played.h"

namespace lab {
namespace {
constexpr int kPickupsPerLevel = 3;
}  // namespace

void WinSetLevels(int count, bool allPickups) {
  const auto& levels = Data::SetLevels();
  for (int i = 0; i < count && i < levels.Length(); ++i) {
    const std::string& id = levels.Item(i).id;
    ScoreManager::SetLevelCompleted(id);
    for (int pickup = 0; allPickups && pickup < kPickupsPerLevel; ++pickup)
      ScoreManager::SetCollectedForSetLevel(id, pickup);
  }
}

void OpenTheGeneratedModes() {
  WinSetLevels(
      std::max({GameSettings::LevelsToUnlockMarathon(), GameSettings::LevelsToUnlockDaily(),
                GameSettings::LevelsToUnlockDailyEndless()}),
      false);
}

void OpenMinimumBounces() { WinSetLevels(GameSettings::LevelsToUnlockMinimal(), false); }

void OpenSetLevel(int position) {
  WinSetLevels(position, true);
  // Position 3 wins levels 0, 1 and 2 and makes 2 the last played; position 0 has no level before
  // it, so the last played is left alone.
  if (position > 0) LastPlayedLevel::SetPosition(position - 1);
  LastPlayedLevel::SetWasCommunity(false);
}

}  // namespace lab
