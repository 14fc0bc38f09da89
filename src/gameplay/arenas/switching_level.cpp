/*
 * Runs the ring of safe and deadly segments. A bounce on a safe segment arrives through the
 * BallHooks callback, is counted, and starts a routine that moves the safe stretch after a short
 * wait; further bounces are ignored until then. UpdatedWalls picks the stretch from the difficulty
 * and paints the corners to match. Update advances the score time, fades the shared bouncy
 * material and spawns coins on a timer. PreRestart clears the run's state before PostRestart lays
 * out the first stretch.
 */
#include "gameplay/arenas/switching_level.h"

#include <algorithm>
#include <cmath>

#include "content/d_theme.h"
#include "core/assets.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "core/timers.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"
#include "engine/scene/transform.h"
#include "gameplay/arenas/arena_helpers.h"
#include "gameplay/arenas/switching_wall.h"
#include "gameplay/ball/ball.h"
#include "gameplay/ball/ball_hooks.h"
#include "gameplay/camera/game_camera.h"
#include "gameplay/props/pickup.h"

namespace {

// Corner i joins the last segment of side i and the first of the next.
constexpr std::array<std::array<int, 2>, 4> kCornerSegments = {{{3, 4}, {7, 8}, {11, 12}, {15, 0}}};

}  // namespace

int SwitchingLevel::Bounces() {
  // The cast gives null when no level runs or when it is of another kind, and the score then reads
  // 0.
  auto* level = dynamic_cast<SwitchingLevel*>(CurrentLevel());
  return level ? level->bounces_ : 0;
}

Pickup* SwitchingLevel::currentPickup() const { return currentPickup_.Get(); }

void SwitchingLevel::Start() {
  // A level already marked ColorMatch keeps its type.
  if (GetGameType() != GameType::ColorMatch) SetGameType(GameType::Switching);
  if (walls.empty() && wallsContainer) {
    for (SwitchingWall* wall : wallsContainer->GetComponentsInChildren<SwitchingWall>(true))
      walls.emplace_back(wall);
  }
  pickupPoints_.clear();
  // The pickups placed below the container serve as markers: their positions are read once here,
  // and SpawnPickup later draws from that list.
  if (pickupContainer) {
    for (Pickup* point : pickupContainer->GetComponentsInChildren<Pickup>())
      pickupPoints_.push_back(point->GetTransform().Position());
  }
  if (walls.size() < 2) engine::LogError("The switching arena needs at least two segments");
  if (pickupPoints_.empty()) engine::LogError("The switching arena has no coin points");
  // The callback looks up the current level when it fires and captures no pointer, so it does
  // nothing once another kind of level is running.
  BallHooks::SetSafeWallBounced([] {
    if (auto* level = dynamic_cast<SwitchingLevel*>(CurrentLevel())) level->BallBouncedOnSafeWall();
  });
  LevelCommon::Start();
}

void SwitchingLevel::PreRestart(bool /*fullReset*/) {
  difficulty_ = 0;
  bounces_ = 0;
  lastWallIndex_ = -1;
  // A transition of the run being left must not reach into the new one.
  StopRoutine(transitionRoutine_);
  transitionRoutine_ = 0;
  inWallTransition_ = false;
  // The first coin's wait is measured from the restart, not from the last coin of the previous
  // run.
  lastPickupSpawnTime_ = Timers::GameTime();
  timeUntilNextPickup_ = engine::Random::Range(minPickupTime, maxPickupTime);
  if (Pickup* coin = currentPickup_.Get()) GetWorld().Destroy(coin->Object());
  currentPickup_ = {};
  LevelCommon::PreRestart(true);
  UnloadSurvivalLevel();
}

void SwitchingLevel::PostRestart() {
  LevelCommon::PostRestart();
  GameCamera* camera = GameCam();
  // Rounding to two places makes the match work: 1024 by 768 is 1.3333, which becomes 1.33.
  if (camera && std::round(camera->aspect() * 100) / 100 == kFourByThreeAspect)
    camera->SetCamOrthographicSize(kFourByThreeSize);
  // Difficulty was zeroed in PreRestart, so a run opens with the full stretch of four safe
  // segments.
  UpdatedWalls();
  if (Ball* theBall = ball()) theBall->GetTransform().SetPosition(glm::vec3(0, 0, 0));
  if (camera) camera->UpdateCamera(nullptr);
}

void SwitchingLevel::UnloadSurvivalLevel() { arena::DestroyChildren(deathPointsContainer.Get()); }

void SwitchingLevel::Update() {
  LevelCommon::Update();
  bool running = !IsPaused() && !FrozenUntilInput();
  if (running && !didBallDie())
    ScoreManager::SetCurrentTime(ScoreManager::CurrentTime() + Timers::GameDT());
  FadeBouncyMaterial();
  if (running && ScoreManager::CurrentTime() > kCoinsAfterSeconds &&
      Timers::GameTime() - lastPickupSpawnTime_ >= timeUntilNextPickup_) {
    SpawnPickup();
  }
}

// Safe segments flash towards the deadly colour while the stretch moves.
void SwitchingLevel::FadeBouncyMaterial() {
  engine::Material* material = Assets::Instance().bouncyWallMaterial.get();
  if (!material) return;
  using Role = DTheme::ThemeElement;
  engine::Color goal =
      DTheme::Current().GetColorForTheme(inWallTransition_ ? Role::g_wall : Role::g_bouncyWall);
  // The cap at 1 keeps a long frame from overshooting the goal colour. A frame of 0.02 s covers a
  // tenth of the remaining way.
  float share = std::min(Timers::GameDT() * kFadeRate, 1.0f);
  // The material is shared, so this recolours whatever wears it, safe corners included.
  material->SetMainColor(glm::mix(material->MainColor(), goal, share));
}

void SwitchingLevel::BallBouncedOnSafeWall() {
  if (inWallTransition_) return;  // bounces during a transition do not count
  ++bounces_;
  // Bounces 5, 10 and 15 raise the difficulty to 1, 2 and 3.
  if (bounces_ % kPointsPerDifficulty == 0) ++difficulty_;
  inWallTransition_ = true;
  StopRoutine(transitionRoutine_);
  transitionRoutine_ = StartRoutine(WallTransition());
}

engine::Routine SwitchingLevel::WallTransition() {
  co_await engine::Seconds(kTransitionSeconds);
  // The walls move while the flag is still set, so no bounce counts until the new stretch is in
  // place.
  UpdatedWalls();
  inWallTransition_ = false;
}

void SwitchingLevel::UpdatedWalls() {
  int count = static_cast<int>(walls.size());
  if (count == 0) return;
  int start = lastWallIndex_;
  // Draws again until the start differs from the last one. With a single segment that could never
  // happen, hence the count check. After a restart the last index is -1 and the first draw stands.
  do {
    start = engine::Random::Range(0, count);
  } while (start == lastWallIndex_ && count > 1);
  lastWallIndex_ = start;
  // The stretch shrinks from 4 to 3, 2 and then 1 at difficulty 3, and stays at 1 from there on.
  int safeCount = std::clamp(kMostSafeSegments - difficulty_, 1, kMostSafeSegments);
  for (int i = 0; i < count; ++i) {
    // Distance from the start going round the ring. With 16 segments and a start of 14, segment 1
    // gives (1 - 14 + 16) % 16 = 3, so segments 14, 15, 0 and 1 are safe.
    int fromStart = (i - start + count) % count;
    if (SwitchingWall* wall = walls[static_cast<std::size_t>(i)].Get())
      wall->SetColor(fromStart < safeCount);
  }
  PaintCorners();
}

// Reads the segments' safety, so it has to run after they are set. A corner looks safe when both
// neighbours are: with 14, 15, 0 and 1 safe, that is the corner between 15 and 0.
void SwitchingLevel::PaintCorners() {
  Assets& assets = Assets::Instance();
  auto safe = [this](int index) {
    // In a ring of fewer segments, an index past the end counts as deadly.
    if (index >= static_cast<int>(walls.size())) return false;
    SwitchingWall* wall = walls[static_cast<std::size_t>(index)].Get();
    return wall && wall->IsSafe();
  };
  for (std::size_t corner = 0; corner < cornerWalls.size(); ++corner) {
    engine::MeshRenderer* renderer = cornerWalls[corner].Get();
    if (!renderer) continue;
    bool joined = safe(kCornerSegments[corner][0]) && safe(kCornerSegments[corner][1]);
    renderer->SetSharedMaterial(joined ? assets.bouncyWallMaterial : assets.wallMaterial);
  }
}

void SwitchingLevel::SpawnPickup() {
  // An uncollected coin is replaced, so this level has at most one spawned coin at a time.
  if (Pickup* coin = currentPickup_.Get()) GetWorld().Destroy(coin->Object());
  currentPickup_ = {};
  const engine::Template& blueprint = Assets::Instance().coinPickup;
  if (blueprint.build && pickupContainer && !pickupPoints_.empty()) {
    int pick = engine::Random::Range(0, static_cast<int>(pickupPoints_.size()));
    engine::GameObject& made = GetWorld().Instantiate(blueprint, pickupContainer.Get());
    made.GetTransform().SetPosition(pickupPoints_[static_cast<std::size_t>(pick)]);
    currentPickup_ = made.GetComponent<Pickup>();
  }
  // The wait starts over even when nothing could be spawned, which avoids a new attempt every
  // frame.
  lastPickupSpawnTime_ = Timers::GameTime();
  timeUntilNextPickup_ = engine::Random::Range(minPickupTime, maxPickupTime);
}

void SwitchingLevel::PickupCollected(Pickup& pickup) {
  ScoreManager::SetCurrentCoins(ScoreManager::CurrentCoins() + 1);
  // Kept apart from the run's coins above, so that ConvertPickupsToCoins can bank each coin once.
  ++unbankedCoins_;
  LevelCommon::PickupCollected(pickup);
}

void SwitchingLevel::ConvertPickupsToCoins(bool /*didWin*/) {
  // Returns before the counter is cleared, so the coins stay pending while progress is disabled.
  if (GameSettings::DisableScoringAndProgress()) return;
  if (unbankedCoins_ <= 0) return;
  GameSettings::AddCoinsCollected(unbankedCoins_);
  unbankedCoins_ = 0;
}

void SwitchingLevel::BallDied(glm::vec3 pos, glm::vec3 normal) {
  LevelCommon::BallDied(pos, normal);
  // Cleared after the base call, which still sees the run's time. A time of 0 also fails the coin
  // check in Update.
  ScoreManager::SetCurrentTime(0);
}

void SwitchingLevel::GetDeathPointPos() {
  engine::GameObject* container = deathPointsContainer.Get();
  Ball* theBall = ball();
  if (container && theBall)
    SpawnDeathPoint(container->GetTransform(), theBall->GetTransform().Position());
}

float SwitchingLevel::GetDeathPieceLocalY() const {
  Ball* theBall = ball();
  return theBall ? theBall->GetTransform().Position().y : 0.0f;
}
