// The survival arena: one screen closed by four walls that squeeze in and out at
// random, crossed by obstacles that come more often and faster as the run goes on.
// The score is the time the ball stays alive; the mode keeps no record of it.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "gameplay/level/level_common.h"

class SurvivalObstacle;
class SurvivalWall;

class SurvivalLevel : public LevelCommon {
 public:
  static constexpr float kFirstWallSqueezeSeconds = 5;
  static constexpr float kFirstObstacleSeconds = 1;
  static constexpr int kStartMaxObstacles = 2;
  static constexpr float kMinCheckSeconds = 1;
  static constexpr float kMaxCheckSeconds = 5;
  static constexpr float kGrowthPerSecond = 2.5f;  // scaled below into counts and speeds
  static constexpr int kSqueezeSteps = 5;          // a wall stops at 0, 0.2, ... 1
  static constexpr float kWallExtraSpeed = 0.05f;  // squeeze units a second

  // Editor data.
  engine::Handle<engine::GameObject> deathPointsContainer;
  engine::Handle<engine::GameObject> obstaclesContainer;
  std::vector<engine::Handle<SurvivalWall>> walls;

  const std::vector<engine::Handle<SurvivalObstacle>>& obstacles() const { return obstacles_; }
  int maxObstacles() const { return maxObstacles_; }
  int obstaclesCount() const { return obstaclesCount_; }
  float obstacleSpeedMultiplyer() const { return obstacleSpeedMultiplyer_; }

  void CheckObstacles();
  void CheckWallSqueeze();
  void SpawnObstacle();
  // An obstacle reached the end of its path.
  void ObstacleDespawned();
  void UnloadSurvivalLevel();

  float GetTotalDistance() const override { return 0; }
  float GetCurrentDistancePercent() const override { return 0; }

 protected:
  void Start() override;
  void Update() override;
  void PreRestart(bool fullReset) override;
  void PostRestart() override;
  void GetDeathPointPos() override;
  float GetDeathPieceLocalY() const override;
  void ConvertPickupsToCoins(bool /*didWin*/) override {}  // the arena has no coins

 private:
  std::vector<engine::Handle<SurvivalObstacle>> obstacles_;
  int maxObstacles_ = kStartMaxObstacles;
  int obstaclesCount_ = 0;
  float nextObstacleTimer_ = kFirstObstacleSeconds;
  float obstacleSpeedMultiplyer_ = 1;
  float wallSqueezeTimer_ = kFirstWallSqueezeSeconds;
};
