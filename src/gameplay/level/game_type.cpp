/*
 * Turns a mode into its name by using the enum value as an index, so both orders must match; other
 * values give "Unknown".
 */
#include "gameplay/level/game_type.h"

#include <array>

std::string_view GameTypeName(GameType type) {
  static constexpr std::array<std::string_view, 9> kNames = {
      "SetLevel", "CommunitySetLevel", "Marathon",   "DailySetLevel",  "DailyEndless",
      "Survival", "Switching",         "ColorMatch", "MinimumBounces",
  };
  auto index = static_cast<std::size_t>(type);
  return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}
