// What ScoreManager holds in memory for one launch; shared by its source files.
#pragma once

#include <optional>
#include <string>

#include "core/score_manager.h"

struct ScoreManagerState {
  int currentBounces = 0;
  float currentDistance = 0.0f;
  bool hasSetStartDistance = false;
  float restartDistance = 0.0f;
  float currentTime = 0.0f;
  int currentCoins = 0;
  bool recordedTotals = false;
  // The part of currentTime already added to "TotalTime": a restart from a checkpoint
  // keeps the time, and each second may be counted once only.
  double timeAddedToTotals = 0.0;

  std::optional<std::string> pickupID;
  std::optional<ScoreManager::PickupPoints> pickupPoints;
};

ScoreManagerState& ScoreState();
