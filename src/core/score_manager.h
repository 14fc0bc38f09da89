// The numbers of the run in progress (bounces, distance, time, coins) and every
// progress record the player keeps: lifetime totals, records per mode and per level,
// level unlocking, and the pickup points of the generated modes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class ScoreManager {
 public:
  // Pickup bits per piece index: bit k set when the piece's pickup k was collected.
  using PickupPoints = std::map<int, int>;
  static constexpr int PersistantPickupsCount = 50;

  // The run in progress.
  static int CurrentBounces();
  static void BallBounced();
  static float CurrentDistance();
  // Only grows; the first distance after a reset is where this attempt started.
  static void SetCurrentDistance(float value);
  static float RestartDistance();
  static float DistanceSinceRestart();
  static float CurrentTime();
  static void SetCurrentTime(float value);  // kept only when above 0
  static int CurrentCoins();
  static void SetCurrentCoins(int value);
  static void DeathResetGeneralStats();  // keeps the time
  static void FullResetGeneralStats();
  // Bounces the minimum-bounce level of that name still allows; may be negative.
  static int BouncesRemaining(std::string_view levelName);

  // Lifetime totals.
  static std::int64_t TotalBounces();
  static double TotalDistance();
  static double TotalTime();
  // Adds this run to the totals once; a later call in the same attempt adds nothing.
  static void UpdateToTotalStats();
  static std::int64_t TotalDeaths();

  // Set and community levels, by row id.
  static int GetDeathsForSetLevel(std::string_view levelID);
  static void IncrementDeathsForSetLevel(std::string_view levelID);
  static float GetDistanceForSetLevel(std::string_view levelID);
  static bool SetDistanceForSetLevel(std::string_view levelID, float distance);
  static float GetTimeForSetLevel(std::string_view levelID);
  static bool SetTimeForSetLevel(std::string_view levelID, float time);
  static bool IsCollectedForSetLevel(std::string_view levelID, int index);
  static void SetCollectedForSetLevel(std::string_view levelID, int index);
  static int GetCollectedCountForSetLevel(std::string_view levelID);
  static bool IsSetLevelComplete(std::string_view levelID);
  static void SetLevelCompleted(std::string_view levelID);
  static bool IsSetLevelPlayed(std::string_view levelID);
  static void SetLevelPlayed(std::string_view levelID);

  // Counts over the set-levels table.
  static int GetPerfectLevelCount();
  static int GetTotalCollectedCountForSetLevel();
  static int GetTotalCompletedSetLevels();
  static std::int64_t GetTotalDeathsForSetLevels();
  static int GetFurthestPlayedLevel();

  // Unlocking of set levels by level number (position in the set-levels table).
  static bool IsLevelUnlocked(int levelNum, int crowns);
  static bool CanGoToNextSetLevel(int currentLevel);

  // Marathon.
  static int GetDeathsForMarathon();
  static void IncrementDeathsForMarathon();
  static int GetFurthestCheckpointForMarathon();
  static bool SetFurthestCheckpointForMarathon(int pieceIndex);
  static float GetDistanceForMarathon();
  static bool SetDistanceForMarathon(float distance);
  static bool IsMarathonPlayed();
  static void SetMarathonPlayed();

  // Daily challenge.
  static int GetDeathsForDaily();
  static void IncrementDeathsForDaily();
  static float GetTimeForDaily();
  static bool SetTimeForDaily(float time);
  static bool IsDailyComplete();
  static void SetDailyCompleted();
  static bool IsDailyPlayed();
  static void SetDailyPlayed();
  static void ResetDaily();

  // Daily endless.
  static int GetDeathsForDailyEndless();
  static void IncrementDeathsForDailyEndless();
  static float GetDistanceForDailyEndless();
  static bool SetDistanceForDailyEndless(float distance);
  static bool IsDailyEndlessPlayed();
  static void SetDailyEndlessPlayed();
  static void ResetDailyEndless();

  // Minimum-bounce levels, by row id.
  static void SetMinBounceLevelComplete(std::string_view levelID);
  static bool IsMinBounceLevelComplete(std::string_view levelID);
  static bool IsMinBounceLevelPlayed(std::string_view levelID);
  static void SetMinBounceLevelPlayed(std::string_view levelID);
  static int GetDeathsForMinBounceLevel(std::string_view levelID);
  static void IncrementDeathsForMinBounceLevel(std::string_view levelID);
  static int GetMinBouncesBest(std::string_view levelID);
  static bool SetMinBounceBest(std::string_view levelID, int value);
  static int GetTotalCompletedMinBounceLevels();

  // Survival.
  static int GetBestSurvivalScore();
  static bool SetSurvivalBest(int score);
  static bool IsSurvivalPlayed();
  static void SetSurvivalPlayed();
  static int GetDeathsForSurvival();
  static void IncrementDeathsForSurvival();

  // Pickup points of the generated modes.
  static void LoadMarathonPickups();
  static void LoadDailyPickups();
  static void LoadDailyEndlessPickups();
  // The loaded points; none when unloaded.
  static const PickupPoints* GetCurrentPickupPoints();
  static const PickupPoints* PickupCollected(int pieceIndex, int pickupFlags);
  static void UnloadCurrentPickups();
  static void ClearMarathonPickups();
  static void ClearDailyPickups();
  static void ClearDailyEndlessPickups();

 private:
  static void LoadPickupPoints(std::string_view id);
  static void AddPointToDict(int pieceIndex, int pickupFlags);
  static void ClearDataForLevel(std::string_view id);
};
