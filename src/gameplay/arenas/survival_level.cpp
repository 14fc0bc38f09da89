/*
 * Runs the survival arena on game time. Start builds a fixed pool of hidden obstacles, one per
 * usable blueprint, and nothing is instantiated for them later: spawning reactivates an idle one.
 * Update adds to the score time first, since the obstacle cap and speed come from it, then counts
 * down the obstacle and squeeze timers. An obstacle that ends its path reports back through
 * ObstacleDespawned, which keeps the active count right.
 */
#include "gameplay/arenas/survival_level.h"

#include <cmath>

#include "core/assets.h"
#include "core/score_manager.h"
#include "core/timers.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"
#include "engine/scene/transform.h"
#include "gameplay/arenas/arena_helpers.h"
#include "gameplay/arenas/survival_obstacle.h"
#include "gameplay/arenas/survival_wall.h"
#include "gameplay/ball/ball.h"
#include "gameplay/camera/game_camera.h"

void SurvivalLevel::Start() {
  SetGameType(GameType::Survival);
  LevelCommon::Start();
  engine::GameObject* container = obstaclesContainer.Get();
  if (!container) container = &Object();
  obstacles_.clear();
  for (const engine::Template& blueprint : Assets::Instance().survivalObstacles) {
    if (!blueprint.build) continue;
    engine::GameObject& made = GetWorld().Instantiate(blueprint, container);
    made.GetTransform().SetLocalPosition(glm::vec3(0, 0, 0));
    made.GetTransform().SetLocalScale(glm::vec2(1, 1));
    // Inactive means free: SpawnObstacle looks for obstacles in this state.
    made.SetActive(false);
    obstacles_.push_back(made.GetComponent<SurvivalObstacle>());
  }
  if (obstacles_.empty()) engine::LogError("The survival arena has no obstacles");
}

void SurvivalLevel::PreRestart(bool /*fullReset*/) {
  // The speed multiplier isn't reset here; the first obstacle check at 1 s works it out again
  // before the first squeeze at 5 s reads it.
  wallSqueezeTimer_ = kFirstWallSqueezeSeconds;
  maxObstacles_ = kStartMaxObstacles;
  obstaclesCount_ = 0;
  nextObstacleTimer_ = kFirstObstacleSeconds;
  LevelCommon::PreRestart(true);
  UnloadSurvivalLevel();
}

void SurvivalLevel::PostRestart() {
  for (const auto& wall : walls) {
    if (wall) wall->Reset();
  }
  LevelCommon::PostRestart();
  if (Ball* theBall = ball()) theBall->GetTransform().SetPosition(glm::vec3(0, 0, 0));
  if (GameCamera* camera = GameCam()) camera->UpdateCamera(nullptr);
}

void SurvivalLevel::UnloadSurvivalLevel() {
  arena::DestroyChildren(deathPointsContainer.Get());
  for (const auto& obstacle : obstacles_) {
    // Hiding them directly bypasses ObstacleDespawned, which would lower the count and could spawn
    // again; PreRestart has zeroed the count itself.
    if (obstacle) obstacle->Object().SetActive(false);
  }
}

void SurvivalLevel::Update() {
  LevelCommon::Update();
  // The run, and with it the score, ends with the ball: a dead ball's time stands.
  if (IsPaused() || FrozenUntilInput() || didBallDie()) return;
  ScoreManager::SetCurrentTime(ScoreManager::CurrentTime() + Timers::GameDT());
  CheckObstacles();
  CheckWallSqueeze();
}

void SurvivalLevel::CheckObstacles() {
  nextObstacleTimer_ -= Timers::GameDT();
  if (nextObstacleTimer_ > 0) return;
  float t = ScoreManager::CurrentTime();
  // One more obstacle every 4 s; speeds up by 2.5 % a second.
  maxObstacles_ = static_cast<int>(std::floor(t * kGrowthPerSecond * 0.1f)) + kStartMaxObstacles;
  // At 40 s this gives 40 * 2.5 * 0.01 + 1 = 2, double speed, and the cap above is 10 + 2 = 12.
  obstacleSpeedMultiplyer_ = t * kGrowthPerSecond * 0.01f + 1;
  nextObstacleTimer_ = engine::Random::Range(kMinCheckSeconds, kMaxCheckSeconds);
  // At most one obstacle enters per check, and the timer is rearmed even when the cap is reached.
  if (obstaclesCount_ < maxObstacles_) SpawnObstacle();
}

void SurvivalLevel::SpawnObstacle() {
  int count = static_cast<int>(obstacles_.size());
  if (count == 0) return;
  int start = engine::Random::Range(0, count);
  int index = start;
  // Walks down from a random place and wraps, so with four obstacles and a start of 1 the order is
  // 1, 0, 3, 2. If none is free, the loop ends back at the start and the count stays as it was.
  do {
    SurvivalObstacle* obstacle = obstacles_[static_cast<std::size_t>(index)].Get();
    if (obstacle && !obstacle->Object().ActiveSelf()) {
      obstacle->Reset(obstacleSpeedMultiplyer_);
      ++obstaclesCount_;
      return;
    }
    index = index == 0 ? count - 1 : index - 1;
  } while (index != start);
}

// The caller must already have hidden its obstacle, so that it can be picked again. When the last
// one leaves, a new one is sent at once without waiting for the timer.
void SurvivalLevel::ObstacleDespawned() {
  --obstaclesCount_;
  if (obstaclesCount_ == 0) SpawnObstacle();
}

void SurvivalLevel::CheckWallSqueeze() {
  wallSqueezeTimer_ -= Timers::GameDT();
  if (wallSqueezeTimer_ > 0) return;
  if (!walls.empty()) {
    int pick = engine::Random::Range(0, static_cast<int>(walls.size()));
    // The upper bound is exclusive, so steps run from 0 to 5; 3 gives a squeeze of 0.6, and 0
    // sends the wall back to rest.
    int steps = engine::Random::Range(0, kSqueezeSteps + 1);
    if (SurvivalWall* wall = walls[static_cast<std::size_t>(pick)].Get()) {
      wall->SetSqueezeAmount(static_cast<float>(steps) / kSqueezeSteps,
                             obstacleSpeedMultiplyer_ + kWallExtraSpeed);
    }
  }
  wallSqueezeTimer_ = engine::Random::Range(kMinCheckSeconds, kMaxCheckSeconds);
}

void SurvivalLevel::GetDeathPointPos() {
  engine::GameObject* container = deathPointsContainer.Get();
  Ball* theBall = ball();
  if (container && theBall)
    SpawnDeathPoint(container->GetTransform(), theBall->GetTransform().Position());
}

float SurvivalLevel::GetDeathPieceLocalY() const {
  Ball* theBall = ball();
  return theBall ? theBall->GetTransform().Position().y : 0.0f;
}
