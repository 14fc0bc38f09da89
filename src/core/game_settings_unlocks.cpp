/*
 * Keeps the coin total, the unlock points and the opened items as preferences, and derives the
 * coin thresholds from the unlock table. Writing a coin total can earn a point; opening an item
 * spends one and may then bring up the review prompt. The table needs at least one row, with its
 * amounts in ascending order.
 */
#include <limits>
#include <string>

#include "content/d_character.h"
#include "content/d_theme.h"
#include "content/sheet_audio_set.h"
#include "content/sheet_characters.h"
#include "content/sheet_themes.h"
#include "content/sheet_unlock.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "engine/scene/log.h"

namespace {

constexpr const char* kCoinsKey = "coinsCollected";
constexpr const char* kUnlockPointsKey = "unlockPoints";
constexpr const char* kUnlockPrefix = "UL_";
constexpr const char* kFirstUnlockKey = "doneFirstUnlock";
constexpr std::int32_t kUnlocked = 1;
constexpr std::int32_t kNoThresholdLeft = -1;

// Themes and characters share the "UL_" prefix, so an id must be unique across both tables: one id
// used in each would open both items.
bool IsUnlockedId(const std::string& id) {
  return GameSettings::GetPrefs(kUnlockPrefix + id, std::int32_t{0}) == kUnlocked;
}

void Unlock(const std::string& id) {
  Data::AudioSet().UI_Unlock().PlayRandomSound();
  GameSettings::SetPrefs(kUnlockPrefix + id, kUnlocked);
  GameSettings::SetUnlockPoints(GameSettings::UnlockPoints() - 1);
  GameSettings::CheckFirstUnlock();
}

}  // namespace

std::int32_t GameSettings::CoinsCollected() { return GetPrefs(kCoinsKey, std::int32_t{0}); }

void GameSettings::SetCoinsCollected(std::int32_t value) {
  // Read before the write, since NextUnlockAmount works from the stored total. With thresholds 10,
  // 25 and 50, going from 8 to 30 moves the next one from 10 to 50 and earns one point. Reaching
  // 50 changes it to -1, which counts too.
  std::int32_t before = NextUnlockAmount();
  SetPrefs(kCoinsKey, value);
  // One point for each write that moves the next threshold, however far it moves it.
  if (NextUnlockAmount() != before) SetUnlockPoints(UnlockPoints() + 1);
}

void GameSettings::AddCoinsCollected(std::int32_t coins) {
  const std::int32_t total = CoinsCollected();
  // Comparing with the room left avoids an overflowing sum. For a total of 2147483640 the room is
  // 7, so adding 10 stores 2147483647. This relies on a total of zero or more.
  const std::int32_t room = std::numeric_limits<std::int32_t>::max() - total;
  SetCoinsCollected(coins > room ? std::numeric_limits<std::int32_t>::max() : total + coins);
}

std::int32_t GameSettings::UnlockPoints() { return GetPrefs(kUnlockPointsKey, std::int32_t{0}); }

void GameSettings::SetUnlockPoints(std::int32_t value) { SetPrefs(kUnlockPointsKey, value); }

std::int32_t GameSettings::NextUnlockAmount() {
  const auto& rows = Data::Unlock();
  std::int32_t total = CoinsCollected();
  if (total < rows.Item(0).required) return rows.Item(0).required;
  // Each range includes its lower end: with 10, 25 and 50, a total of 25 gives 50. A total of 50
  // matches no range and falls through to -1.
  for (int i = 0; i + 1 < rows.Length(); ++i) {
    if (rows.Item(i).required <= total && total < rows.Item(i + 1).required) {
      return rows.Item(i + 1).required;
    }
  }
  return kNoThresholdLeft;
}

std::int32_t GameSettings::PreviousUnlockAmount() {
  const auto& rows = Data::Unlock();
  std::int32_t total = CoinsCollected();
  for (int i = 0; i + 1 < rows.Length(); ++i) {
    // With the same 10, 25 and 50, a total of 30 gives 25, while 5 and 50 both match nothing and
    // give 0.
    if (rows.Item(i).required <= total && total < rows.Item(i + 1).required) {
      return rows.Item(i).required;
    }
  }
  return 0;
}

bool GameSettings::CheckThemeUnlocked(const DTheme* theme) {
  if (!theme) return false;
  // The first theme is open without any stored entry. The test is by address, so the pointer must
  // be to the table's own item; a copy would be looked up by id instead.
  if (theme == &Data::Themes().Item(0)) return true;
  return IsUnlockedId(theme->id);
}

bool GameSettings::CheckCharacterUnlocked(const DCharacter* character) {
  if (!character) return false;
  if (character == &Data::Characters().Item(0)) return true;
  return IsUnlockedId(character->id);
}

void GameSettings::SetThemeUnlocked(const DTheme& theme) { Unlock(theme.id); }

void GameSettings::SetCharacterUnlocked(const DCharacter& character) { Unlock(character.id); }

void GameSettings::CheckFirstUnlock() {
  engine::LogInfo("CHECK FIRST UNLOCK");
  if (GetPrefs(kFirstUnlockKey, false)) return;
  engine::LogInfo("NEVER SHOWN FIRST UNLOCK RATE PROMPT");
  // The flag is stored only once the prompt was shown, so a declined attempt is repeated at the
  // next unlock.
  if (game_settings_detail::Hooks().tryShowRateUsPopup()) {
    engine::LogInfo("DID SHOW FIRST UNLOCK RATE PROMPT");
    SetPrefs(kFirstUnlockKey, true);
  }
}
