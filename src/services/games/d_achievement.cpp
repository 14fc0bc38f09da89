/*
 * Keeps an achievement's progress in the preference store and unlocks it at its target. Increments
 * and unique items both end in SetAchievementValue, which reloads the stored progress, applies the
 * new value and saves it. Unique items have their own stored counts, from which the progress value
 * is derived.
 */
#include "services/games/d_achievement.h"

#include <algorithm>
#include <limits>

#include "core/data.h"
#include "core/game_settings.h"
#include "engine/scene/log.h"
#include "services/analytics/sheet_analytics.h"

namespace {

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
  // The sum is formed in 64 bits, where it can't overflow, then clamped: 2147483640 + 100 gives
  // 2147483647.
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void DAchievement::GetLocalValue() {
  currentValue = GameSettings::GetPrefs<std::int32_t>(ProgressKey(), 0);
}

void DAchievement::SetAchievementValue(std::int32_t value, bool changeEvenIfExistingValueGreater) {
  GetLocalValue();
  if (value == currentValue) return;
  // With 7 stored and a target of 10, a value of 4 stays at 7 unless lowering is allowed; 15 ends
  // at 10 either way.
  if (!changeEvenIfExistingValueGreater) value = std::max(currentValue, value);
  currentValue = std::min(value, valueToUnlock);
  GameSettings::SetPrefs(ProgressKey(), currentValue);
  if (currentValue >= valueToUnlock && !unlockedOnline) UnlockAchievement();
}

void DAchievement::IncrementAchievement(std::int32_t incrementValue) {
  GetLocalValue();
  SetAchievementValue(SaturatingAdd(currentValue, incrementValue), false);
}

void DAchievement::UnlockAchievement() {
  if (currentValue < valueToUnlock) Data::Analytics().Achievement_Unlocked().LogEvent(0);
  std::int32_t stored = GameSettings::GetPrefs<std::int32_t>(ProgressKey(), 0);
  // Taking the larger value keeps a stale currentValue from lowering the stored progress.
  GameSettings::SetPrefs(ProgressKey(), std::max(currentValue, stored));
  UnlockOnServer();
}

void DAchievement::UnlockOnServer() { engine::LogInfo("Couldn't unlock on Achievement online"); }

void DAchievement::GetLocalUniqueItems() {
  uniqueItems = UniqueItemsFromText(GameSettings::GetPrefs<std::string>(UniqueItemsKey(), ""));
}

void DAchievement::SetLocalUniqueItems() {
  GameSettings::SetPrefs(UniqueItemsKey(),
                         UniqueItemsToText(uniqueItems.value_or(UniqueItemCounts{})));
}

void DAchievement::AddUniqueItem(std::string_view item, UniqueItemAchievementCondition condition,
                                 bool changeEvenIfExistingValueGreater) {
  // Loading gives the optional a value, which the dereferences below depend on.
  GetLocalUniqueItems();
  AddUniqueItemCount(*uniqueItems, item, 1);
  SetLocalUniqueItems();
  std::int32_t value = 0;
  // With item A counted three times and B once, adding to A yields 3 for the single item's value
  // and 2 for the count of items.
  switch (condition) {
    case UniqueItemAchievementCondition::UseValueOfSingleItem:
      for (const auto& [name, count] : *uniqueItems) {
        if (name == item) value = count;
      }
      break;
    case UniqueItemAchievementCondition::UseCountOfItems:
      value = static_cast<std::int32_t>(uniqueItems->size());
      break;
    default:
      return;
  }
  SetAchievementValue(value, changeEvenIfExistingValueGreater);
}
