// The mode of a level. Its name is also the category suffix of a run's analytics.
#pragma once

#include <string_view>

enum class GameType {
  SetLevel = 0,
  CommunitySetLevel = 1,
  Marathon = 2,
  DailySetLevel = 3,
  DailyEndless = 4,
  Survival = 5,
  Switching = 6,
  ColorMatch = 7,
  MinimumBounces = 8,
};

std::string_view GameTypeName(GameType type);
