// The last 50 places where the ball died in each track level, kept in the
// preferences as a ring of numbered slots, so that a level can show where earlier
// runs ended. One level's points are loaded at a time.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "core/death_point.h"

class DeathPointManager {
 public:
  // Death points by piece index.
  using DeathPoints = std::map<int, std::vector<DeathPoint>>;
  static constexpr int PersistantDeathsCount = 50;

  static void LoadSetLevelDeaths(std::string_view levelID);
  static void LoadMinBounceDeaths(std::string_view levelID);
  static void LoadMarathonDeaths();
  static void LoadDailySetLevelsDeaths();
  static void LoadDailyEndlessDeaths();
  // The loaded points; none before the first load.
  static const DeathPoints* GetCurrentDeathPoints();
  // Records a death on a piece (nothing while scoring is off); the loaded points.
  static const DeathPoints* PlayerDied(int pieceIndex, glm::vec2 pieceLocalPoint);
  static void ClearMarathonDeaths();
  static void ClearDailyDeaths();
  static void ClearDailyEndlessDeaths();

 private:
  static void LoadDeathPoints(std::string_view id);
  static void AddPointToDict(const DeathPoint& point);
  static void ClearDataForLevel(std::string_view id);
};
