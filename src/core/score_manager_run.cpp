/*
 * Tracks the attempt in progress in one state object, fetched from the engine's service store on
 * each call, and adds it to the lifetime totals in the preferences. During play the setters move
 * bounces, distance and time on; UpdateToTotalStats then books the attempt, and a reset opens the
 * next one. The booking has to come before the reset, which clears the numbers it reads.
 */
#include <algorithm>
#include <limits>

#include "content/sheet_minimum_bounce_levels.h"
#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "core/score_manager_state.h"
#include "engine/scene/log.h"
#include "engine/scene/service_store.h"

namespace {
constexpr const char* kTotalBouncesKey = "TotalBounces";
constexpr const char* kTotalDistanceKey = "TotalDistance";
constexpr const char* kTotalTimeKey = "TotalTime";
}  // namespace

ScoreManagerState& ScoreState() { return engine::Services().Get<ScoreManagerState>(); }

int ScoreManager::CurrentBounces() { return ScoreState().currentBounces; }
void ScoreManager::BallBounced() {
  int& bounces = ScoreState().currentBounces;
  if (bounces < std::numeric_limits<int>::max()) ++bounces;  // stays at the largest
}
float ScoreManager::CurrentDistance() { return ScoreState().currentDistance; }
float ScoreManager::RestartDistance() { return ScoreState().restartDistance; }
float ScoreManager::CurrentTime() { return ScoreState().currentTime; }
int ScoreManager::CurrentCoins() { return ScoreState().currentCoins; }
void ScoreManager::SetCurrentCoins(int value) { ScoreState().currentCoins = value; }

float ScoreManager::DistanceSinceRestart() {
  return ScoreState().currentDistance - ScoreState().restartDistance;
}

void ScoreManager::SetCurrentDistance(float value) {
  ScoreManagerState& s = ScoreState();
  // A negative distance is dropped before it can become the attempt's start.
  if (value < 0.0f) return;
  if (value > s.currentDistance) s.currentDistance = value;
  // After a restart at 250, the first call sets both distances to 250. Reaching 300 then gives 50
  // since the restart, and falling back to 280 changes nothing.
  if (!s.hasSetStartDistance) {
    s.hasSetStartDistance = true;
    s.restartDistance = value;
  }
}

void ScoreManager::SetCurrentTime(float value) {
  if (value > 0.0f) ScoreState().currentTime = value;
}

void ScoreManager::DeathResetGeneralStats() {
  ScoreManagerState& s = ScoreState();
  s.currentBounces = 0;
  s.currentDistance = 0.0f;
  s.currentCoins = 0;
  s.hasSetStartDistance = false;
  s.restartDistance = 0.0f;
  // Lets the next attempt be booked; without this its numbers would never reach the totals.
  s.recordedTotals = false;
}

void ScoreManager::FullResetGeneralStats() {
  DeathResetGeneralStats();
  ScoreState().currentTime = 0.0f;
  // Must be cleared together with the time, or the new run's first seconds would pass as already
  // counted.
  ScoreState().timeAddedToTotals = 0.0;
}

int ScoreManager::BouncesRemaining(std::string_view levelName) {
  const auto* row = Data::MinimumBounceLevels().Item(levelName);
  if (!row) {
    engine::LogError("BouncesRemaining: no minimum-bounce level named {}", levelName);
    return 0;
  }
  // A target of 10 after 12 bounces gives -2.
  return row->bounceTarget - ScoreState().currentBounces;
}

std::int64_t ScoreManager::TotalBounces() {
  return GameSettings::GetPrefs(kTotalBouncesKey, std::int64_t{0});
}
double ScoreManager::TotalDistance() { return GameSettings::GetPrefs(kTotalDistanceKey, 0.0); }
double ScoreManager::TotalTime() { return GameSettings::GetPrefs(kTotalTimeKey, 0.0); }

void ScoreManager::UpdateToTotalStats() {
  ScoreManagerState& s = ScoreState();
  if (s.recordedTotals) return;
  s.recordedTotals = true;
  GameSettings::SetPrefs(kTotalBouncesKey, TotalBounces() + s.currentBounces);
  // Counts from the restart point, so ground before a checkpoint is not added again.
  GameSettings::SetPrefs(kTotalDistanceKey, TotalDistance() + DistanceSinceRestart());
  // A death at 30 seconds adds 30; dying again at 45 after a restart that kept the time adds 15.
  double newTime = std::max(0.0, static_cast<double>(s.currentTime) - s.timeAddedToTotals);
  GameSettings::SetPrefs(kTotalTimeKey, TotalTime() + newTime);
  s.timeAddedToTotals = std::max(s.timeAddedToTotals, static_cast<double>(s.currentTime));
}

std::int64_t ScoreManager::TotalDeaths() {
  // The 64-bit first term widens the whole sum. Minimum-bounce and survival deaths are not part of
  // it.
  return GetTotalDeathsForSetLevels() + GetDeathsForMarathon() + GetDeathsForDaily() +
         GetDeathsForDailyEndless();
}
