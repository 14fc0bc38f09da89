// One achievement of the games service: a target and the player's progress towards
// it, kept in the preference store and capped at the target. Reaching the target
// unlocks it; no games service is connected, so the unlock stays on the device and
// only writes a line to the engine log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/games/unique_item_counts.h"

class DAchievement {
 public:
  enum class UniqueItemAchievementCondition { UseCountOfItems = 0, UseValueOfSingleItem = 1 };

  std::string id;
  std::string idGooglePlay;
  std::string idApple;
  std::int32_t valueToUnlock = 0;
  std::int32_t currentValue = 0;  // as last read from or written to the store
  bool unlockedOnline = false;    // nothing confirms an unlock, so it stays false
  std::optional<UniqueItemCounts> uniqueItems;

  // Raises the progress (or, when told, sets it even lower), capped at the target.
  // A value equal to the stored progress changes nothing, even at the target.
  void SetAchievementValue(std::int32_t value, bool changeEvenIfExistingValueGreater);
  void IncrementAchievement(std::int32_t incrementValue);
  // Keeps the progress it has; an achievement unlocked directly is not raised to its target.
  void UnlockAchievement();
  void AddUniqueItem(std::string_view item, UniqueItemAchievementCondition condition,
                     bool changeEvenIfExistingValueGreater);
  bool IsUnlocked() const { return currentValue >= valueToUnlock; }
  bool IsUnlockedOnline() const { return unlockedOnline; }

  std::string ProgressKey() const { return "ach_" + id; }
  std::string UniqueItemsKey() const { return "ach_" + id + "_UniqueItemDictionary"; }

 private:
  void GetLocalValue();
  void GetLocalUniqueItems();
  void SetLocalUniqueItems();
  void UnlockOnServer();
};
