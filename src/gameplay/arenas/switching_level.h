// The switching arena: a closed ring of wall segments around the ball, a few of
// them safe and the rest deadly. Each counted bounce on a safe segment scores a
// point and, after a short transition, moves the safe stretch elsewhere; every
// fifth point shortens it. After ten seconds coins turn up now and then at fixed
// points. The score is filed under the survival records.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/handle.h"
#include "gameplay/level/level_common.h"

namespace engine {
class MeshRenderer;
}
class SwitchingWall;

class SwitchingLevel : public LevelCommon {
 public:
  static constexpr float kTransitionSeconds = 0.2f;  // game time
  static constexpr int kPointsPerDifficulty = 5;
  static constexpr int kMostSafeSegments = 4;
  static constexpr float kCoinsAfterSeconds = 10;  // of run time
  static constexpr float kFadeRate = 5;            // of the way a second
  static constexpr float kFourByThreeAspect = 1.33f;
  static constexpr float kFourByThreeSize = 12;  // the camera's orthographic size there

  // Editor data.
  engine::Handle<engine::GameObject> wallsContainer;
  engine::Handle<engine::GameObject> deathPointsContainer;
  engine::Handle<engine::GameObject> pickupContainer;
  std::vector<engine::Handle<SwitchingWall>> walls;  // found below wallsContainer when empty
  float minPickupTime = 4;                           // seconds between coins
  float maxPickupTime = 8;
  std::array<engine::Handle<engine::MeshRenderer>, 4> cornerWalls{};

  // The running arena's score; 0 when none runs.
  static int Bounces();
  int bounces() const { return bounces_; }
  int difficulty() const { return difficulty_; }
  int lastWallIndex() const { return lastWallIndex_; }
  bool inWallTransition() const { return inWallTransition_; }
  Pickup* currentPickup() const;
  const std::vector<glm::vec3>& pickupPoints() const { return pickupPoints_; }

  // The ball touched a safe segment.
  void BallBouncedOnSafeWall();
  virtual void UpdatedWalls();
  virtual void SpawnPickup();
  void UnloadSurvivalLevel();

  void BallDied(glm::vec3 pos, glm::vec3 normal) override;
  void PickupCollected(Pickup& pickup) override;
  float GetTotalDistance() const override { return 0; }
  float GetCurrentDistancePercent() const override { return 0; }

 protected:
  void Start() override;
  void Update() override;
  void PreRestart(bool fullReset) override;
  void PostRestart() override;
  void GetDeathPointPos() override;
  float GetDeathPieceLocalY() const override;
  void ConvertPickupsToCoins(bool didWin) override;
  int ArenaBounces() const override { return bounces_; }

  engine::Routine WallTransition();
  void FadeBouncyMaterial();
  void PaintCorners();

  int difficulty_ = 0;

 private:
  int bounces_ = 0;
  int lastWallIndex_ = -1;
  bool inWallTransition_ = false;
  RoutineId transitionRoutine_ = 0;
  engine::Handle<Pickup> currentPickup_;
  std::vector<glm::vec3> pickupPoints_;
  float lastPickupSpawnTime_ = 0;
  float timeUntilNextPickup_ = 0;
  // Coins collected and not yet in the lifetime total. A restart keeps them, so the
  // coins of a run left from the pause menu are banked at the next end of a run.
  int unbankedCoins_ = 0;
};
