/*
 * Counts the hits on a wall and changes its material, sound and particles as it wears down. The
 * contact callbacks all lead to CheckWallHit, which either cracks the wall or calls Smash.
 * HitsToSmashWall() is read afresh at each counted hit, and Reset also uses it to choose between a
 * solid wall and a trigger.
 */
#include "gameplay/props/smashable_wall.h"

#include "content/d_audio_set.h"
#include "content/sheet_audio_set.h"
#include "core/assets.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "gameplay/level/level_common.h"

namespace {

constexpr float kCrackParticles = 0.5f;  // a crack sheds half what a break does
constexpr float kBreakParticles = 1;

}  // namespace

void SmashableWall::Awake() {
  col_ = Object().GetComponent<engine::Collider>();
  if (auto* collider = col_.Get()) collider->SetIsTrigger(false);
  meshRenderer_ = Object().GetComponent<engine::MeshRenderer>();
  Reset();
}

// With a single hit to break it, the ball passes through and breaks it on the way.
void SmashableWall::Reset() {
  bouncesCount_ = 0;
  if (auto* collider = col_.Get()) collider->SetIsTrigger(GameSettings::HitsToSmashWall() <= 1);
}

void SmashableWall::CheckWallHit() {
  double now = engine::Time::Now();
  // Ignored contacts leave lastCollisionTime_ alone, so a ball that keeps touching the wall counts
  // again about every 0.15 s.
  if (now - lastCollisionTime_ < kSameHitSeconds) return;
  bouncesCount_ += 1;
  lastCollisionTime_ = now;
  // Must run before Smash, which sets the count back to zero.
  UpdateTexture();
  float particles = kCrackParticles;
  if (bouncesCount_ < GameSettings::HitsToSmashWall()) {
    Data::AudioSet().Bounce_Smashy().PlayRandomSound();
  } else {
    Data::AudioSet().Bounce_Smashy_Broken().PlayRandomSound();
    Smash();
    particles = kBreakParticles;
  }
  if (LevelCommon* level = LevelCommon::CurrentLevel()) {
    level->SpawnSmashParticles(GetTransform(), particles);
  }
}

void SmashableWall::UpdateTexture() {
  auto* renderer = meshRenderer_.Get();
  if (!renderer) return;
  Assets& assets = Assets::Instance();
  if (bouncesCount_ == 1) renderer->SetSharedMaterial(assets.smashyWallMaterialCracked);
  // The second crack is the last look: a wall that needs more hits keeps it until it breaks.
  if (bouncesCount_ == 2) renderer->SetSharedMaterial(assets.smashyWallMaterialVCracked);
}

// Gone until its piece is made again.
void SmashableWall::Smash() {
  Reset();
  Object().SetActive(false);
}
