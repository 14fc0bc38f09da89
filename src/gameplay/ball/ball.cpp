/*
 * Drives the ball's physics and facing and turns its contacts into game events. Collisions and
 * triggers are sorted by the other object's layer: a line sets a new velocity, a wall kills, and a
 * safe wall, pickup, checkpoint or finish is passed on to the level. LateUpdate turns the ball
 * along its travel and samples positions into a ring buffer for revivePosition. Freeze and Reset
 * share the stored velocity, so a pause can resume the motion while a restart drops it.
 */
#include "gameplay/ball/ball.h"

#include <cmath>

#include "content/d_audio_set.h"
#include "content/sheet_audio_set.h"
#include "core/data.h"
#include "core/score_manager.h"
#include "core/timers.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/service_store.h"
#include "gameplay/ball/ball_hooks.h"
#include "gameplay/ball/player_line_drawer.h"
#include "gameplay/level/level_common.h"
#include "gameplay/level/result_sheets.h"
#include "gameplay/props/check_point.h"
#include "gameplay/props/finishline.h"
#include "gameplay/props/pickup.h"
#include "gameplay/track/level_base.h"
#include "services/games/d_achievement.h"
#include "services/games/sheet_achievements.h"

namespace {

constexpr float kTrailDepth = 3;              // behind the ball
constexpr float kTurnDegreesPerSecond = 500;  // facing the direction of travel
constexpr float kUprightDegreesPerSecond = 375;
constexpr float kShortestDirection = 1e-5f;
// The line bounce: how much of the incoming velocity survives, and how far the
// incoming direction tilts the normal.
constexpr float kKeptVelocity = 0.15f;
constexpr float kDirectionLean = 0.25f;

glm::vec2 Normalized(glm::vec2 v) {
  float length = glm::length(v);
  // A vector too short to have a direction gives zero, which avoids dividing by zero.
  return length <= kShortestDirection ? glm::vec2(0) : v / length;
}

float DegreesTowards(float current, float goal, float maxStep) {
  // The remainder picks the shorter way round: from 170 to -170 the difference is +20, not -340.
  // The result may pass 180, which does no harm because the next call wraps the difference again.
  float delta = std::remainder(goal - current, 360.0f);
  if (std::fabs(delta) <= maxStep) return current + delta;
  return current + std::copysign(maxStep, delta);
}

glm::vec3 Flat(glm::vec2 v) { return glm::vec3(v, 0); }

// Gives null once the level is won, so the collision and trigger handlers ignore contacts after
// the finish.
LevelCommon* RunningLevel() {
  LevelCommon* level = LevelCommon::CurrentLevel();
  return level && !level->didWinLevel() ? level : nullptr;
}

}  // namespace

Ball::Layers& Ball::SharedLayers() { return engine::Services().Get<Layers>(); }

void Ball::LookUpLayers() {
  Layers& layers = SharedLayers();
  layers.playerLine = engine::PhysicsLayers::ByName("PlayerLine");
  layers.wall = engine::PhysicsLayers::ByName("Wall");
  layers.bouncyWall = engine::PhysicsLayers::ByName("BouncyWall");
  layers.smashyWall = engine::PhysicsLayers::ByName("SmashyWall");
  layers.checkpoint = engine::PhysicsLayers::ByName("Checkpoint");
  layers.finishline = engine::PhysicsLayers::ByName("Finishline");
  layers.pickup = engine::PhysicsLayers::ByName("Pickup");
}

void Ball::Awake() {
  LookUpLayers();
  BallAnimation::Awake();
  ballRigidBody_ = Object().GetComponent<engine::Rigidbody2D>();
  ballCollider_ = Object().GetComponent<engine::CircleCollider>();
  if (trailRendererTemplate.build) {
    engine::GameObject& trail = GetWorld().Instantiate(trailRendererTemplate, &Object());
    trail.GetTransform().SetLocalPosition(glm::vec3(0, 0, kTrailDepth));
    trail_ = trail.GetComponentInChildren<engine::TrailRenderer>(true);
  }
  // Read before Reset below, whose routine sets the trail's time to -1; read later, that would be
  // the value restored.
  if (auto* trail = trail_.Get()) trailTime_ = trail->Time();
  if (auto* body = ballRigidBody_.Get()) body->SetFreezeRotation(rotateWithVelocity);
  // Comes last because it uses the body and the trail found above.
  Reset();
}

void Ball::SetTrail(engine::TrailRenderer* trail) { trail_ = trail; }

void Ball::Show() {
  if (body) body->SetActive(true);
  Freeze(false);
}

void Ball::Hide() {
  if (body) body->SetActive(false);
  Freeze(true);
}

void Ball::Freeze(bool frozen) {
  if (frozen == frozen_) return;  // a second freeze keeps the first one's velocity
  frozen_ = frozen;
  engine::Rigidbody2D* rigidbody = ballRigidBody_.Get();
  engine::CircleCollider* collider = ballCollider_.Get();
  if (frozen) {
    if (rigidbody) {
      // Saved before the velocity is zeroed. The early return above matters here: a repeated
      // freeze would save that zero, and the ball would resume at rest.
      freezeVelocity_ = rigidbody->Velocity();
      rigidbody->SetVelocity(glm::vec2(0));
      rigidbody->SetIsKinematic(true);
    }
    if (collider) collider->SetEnabled(false);
    return;
  }
  if (rigidbody) {
    rigidbody->SetIsKinematic(false);
    // Set after the body is dynamic again, the reverse of the order used when freezing.
    rigidbody->SetVelocity(freezeVelocity_);
  }
  if (collider) collider->SetEnabled(true);
}

void Ball::Reset() {
  BallAnimation::Reset();
  // The object must be active before ResetTrail, which starts its routine just for an active ball.
  Object().SetActive(true);
  ResetTrail();
  rotateTowardsUp_ = false;
  // With rotateWithVelocity set, this is the facing that LateUpdate gives a ball moving straight
  // right, so such a start needs no turn.
  rotation_.z = rotateWithVelocity ? velocityRotateOffset - 180 : -90;
  engine::Transform& transform = GetTransform();
  transform.SetRotation(rotation_.z);
  transform.SetPosition(glm::vec3(0));
  // frozen_ isn't touched here, so a ball that was frozen when reset stays frozen, and is released
  // later at rest.
  freezeVelocity_ = glm::vec2(0);
  if (auto* rigidbody = ballRigidBody_.Get()) {
    // The body gets the same pose as the transform, so the two agree before the next physics step.
    rigidbody->SetPosition(glm::vec2(0));
    rigidbody->SetRotation(rotation_.z);
    rigidbody->SetVelocity(glm::vec2(0));
    rigidbody->SetGravityScale(1);
  }
}

void Ball::ResetTrail() {
  if (IsActiveAndEnabled() || Object().ActiveInHierarchy()) StartRoutine(TrailReset());
}

// The jumps of a restart (to the origin, then to the start point) leave no streak.
engine::Routine Ball::TrailReset() {
  if (auto* trail = trail_.Get()) trail->SetTime(-1);
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  if (auto* trail = trail_.Get()) trail->SetTime(trailTime_);
}

glm::vec3 Ball::revivePosition() {
  // Once the buffer is full, the index left by RecordRevivePoint stands on the oldest sample.
  // Stepping first returns the one after it, and repeated calls move on to newer samples.
  reviveIndex_ = (reviveIndex_ + 1) % kRevivePoints;
  return revivePoints_[static_cast<std::size_t>(reviveIndex_)];
}

void Ball::SpawnBounceParticles(glm::vec2 position, glm::vec2 normalDirection) {
  if (LevelCommon* level = LevelCommon::CurrentLevel()) {
    level->SpawnBounceParticles(Flat(position), Flat(normalDirection));
  }
}

// The result has the length `bounciness` whatever the incoming speed, which affects just the
// direction. With incoming (6, 8), normal (0, 1) and bounciness 10, the leaned normal is about
// (0.12, 0.99), the blend (2.14, 11.12), and the result (1.89, 9.82).
glm::vec2 Ball::LineBounceVelocity(glm::vec2 incoming, glm::vec2 normal, float bounciness) {
  glm::vec2 away = Normalized(kDirectionLean * Normalized(incoming) + normal);
  return bounciness * Normalized(kKeptVelocity * incoming + bounciness * away);
}

void Ball::LateUpdate() {
  BallAnimation::LateUpdate();
  engine::Transform& transform = GetTransform();
  if (rotateTowardsUp_) {
    // The upright turn comes before the velocity checks below, so a ball that has stopped at the
    // finish still rights itself.
    rotation_.z = DegreesTowards(rotation_.z, 0, kUprightDegreesPerSecond * Timers::GameDT());
    transform.SetRotation(rotation_.z);
  }
  if (Timers::GameTimeScale() == 0) return;
  engine::Rigidbody2D* rigidbody = ballRigidBody_.Get();
  glm::vec2 velocity = rigidbody ? rigidbody->Velocity() : glm::vec2(0);
  // A ball at rest has no direction to face, and leaving here also keeps the revive buffer from
  // filling with one spot.
  if (glm::dot(velocity, velocity) == 0) return;
  if (rotateWithVelocity && !rotateTowardsUp_) {
    // The angle is that of the reversed velocity, and velocityRotateOffset is added to fit the
    // artwork. Moving straight up gives -90 plus the offset.
    float goal = glm::degrees(std::atan2(-velocity.y, -velocity.x)) + velocityRotateOffset;
    rotation_.z = DegreesTowards(rotation_.z, goal, kTurnDegreesPerSecond * Timers::GameDT());
    transform.SetRotation(rotation_.z);
  }
  if (frozen_) return;
  RecordRevivePoint();
}

void Ball::RecordRevivePoint() {
  reviveCheckTimer_ -= Timers::GameDT();
  if (reviveCheckTimer_ > 0) return;
  // Adding the interval instead of assigning it carries the overshoot over: a frame that ends 0.01
  // s late makes the next wait 0.01 s shorter.
  reviveCheckTimer_ += kReviveSampleSeconds;
  // The slot is written before the index moves on, so the newest sample lies just behind
  // reviveIndex_.
  revivePoints_[static_cast<std::size_t>(reviveIndex_)] = GetTransform().Position();
  reviveIndex_ = (reviveIndex_ + 1) % kRevivePoints;
}

void Ball::OnCollisionEnter(const engine::Collision& collision) {
  LevelCommon* level = RunningLevel();
  if (!level) return;
  // The branches below read the first contact, so an empty list has to stop here.
  if (collision.contacts.empty()) {
    engine::LogError("No contacts.");
    return;
  }
  const Layers& layers = SharedLayers();
  const engine::ContactPoint& contact = collision.contacts.front();
  int layer = collision.gameObject.Layer();
  if (layer == layers.playerLine) {
    BounceOffLine(collision);
  } else if (layer == layers.wall) {
    // The level decides what a death means; the ball just passes on the point and the normal.
    level->BallDied(Flat(contact.point), Flat(contact.normal));
  } else if (layer == layers.bouncyWall) {
    HitBouncyWall(collision);
  } else if (layer == layers.smashyWall) {
    SpawnBounceParticles(contact.point, contact.normal);
  }
  // Runs after the branches, so it also undoes any tilt the body has when the ball hits something
  // on a layer not listed above.
  if (alwaysFaceBodyUp && body) body->GetTransform().SetRotation(0);
}

void Ball::BounceOffLine(const engine::Collision& collision) {
  Data::AudioSet().Bounce_Normal().PlayRandomSound();
  auto* drawer = collision.gameObject.GetComponentInParent<PlayerLineDrawer>();
  // A line without a drawer above it still bounces, at the slowest strength.
  float bounciness = drawer ? drawer->Bounciness() : PlayerLineDrawer::kSlowest;
  const engine::ContactPoint& contact = collision.contacts.front();
  // The line's material gives the whole speed back, so this is the reflected
  // velocity: the bounce then leans the way the eye expects.
  glm::vec2 bounced = LineBounceVelocity(collision.velocity, contact.normal, bounciness);
  // Replaces the velocity that the physics step left, so the line's bounciness alone sets the
  // speed after the bounce.
  if (auto* rigidbody = ballRigidBody_.Get()) rigidbody->SetVelocity(bounced);
  SpawnBounceParticles(contact.point, contact.normal);
  if (drawer) drawer->LineBounced();
  // Counted before the check below, so the bounce that uses up the last one is the one that plays
  // the sound.
  ScoreManager::BallBounced();
  if (LevelCommon* level = LevelCommon::CurrentLevel()) level->OnLineBounce();
  AdvanceBounceAchievements();
  if (LevelCommon::CurrentGameType() == GameType::MinimumBounces &&
      ScoreManager::BouncesRemaining(LevelCommon::CurrentLevel()->LevelName()) == 0) {
    Data::AudioSet().OutOfBounces().PlayRandomSound();
  }
}

void Ball::AdvanceBounceAchievements() {
  DataTypes::SheetAchievements& rows = result_sheets::Achievements();
  // The rows advance side by side, so one bounce counts towards the 100 goal and the 10000 goal
  // alike.
  for (DAchievement* row : {&rows.Bounce_100(), &rows.Bounce_500(), &rows.Bounce_1000(),
                            &rows.Bounce_5000(), &rows.Bounce_10000()}) {
    row->IncrementAchievement(1);  // the stored progress plus one, never lowered
  }
}

void Ball::HitBouncyWall(const engine::Collision& collision) {
  Data::AudioSet().Bounce_Bouncy().PlayRandomSound();
  // Not null here: OnCollisionEnter has already found a running level.
  LevelCommon* level = LevelCommon::CurrentLevel();
  level->SpawnBouncyWallParticles(Flat(collision.contacts.front().point));
  GameType type = level->GetGameType();
  // In these two modes the hook leads to SwitchingLevel::BallBouncedOnSafeWall, which scores the
  // bounce; elsewhere a bouncy wall just makes sound and particles.
  if (type == GameType::Switching || type == GameType::ColorMatch) BallHooks::SafeWallBounced();
}

void Ball::OnTriggerEnter(engine::Collider& other) {
  LevelCommon* level = RunningLevel();
  if (!level) return;
  const Layers& layers = SharedLayers();
  engine::GameObject& object = other.Object();
  int layer = object.Layer();
  if (layer == layers.pickup) {
    Data::AudioSet().Pickup().PlayRandomSound();
    // The level handles the pickup while its object is still active; hiding it afterwards keeps it
    // from being collected twice.
    if (auto* pickup = object.GetComponent<Pickup>()) level->PickupCollected(*pickup);
    object.SetActive(false);
  } else if (layer == layers.checkpoint) {
    Data::AudioSet().Checkpoint().PlayRandomSound();
    auto* track = dynamic_cast<LevelBase*>(level);
    auto* checkpoint = object.GetComponent<CheckPoint>();
    // Both casts can fail: a level that isn't a LevelBase has no checkpoint to set, and the touch
    // then just plays its sound.
    if (track && checkpoint) track->SetCheckpoint(*checkpoint);
  } else if (layer == layers.finishline) {
    Data::AudioSet().Finishline().PlayRandomSound();
    // Stops the turn along the velocity and starts the upright one in LateUpdate, which goes on
    // until Reset clears the flag.
    rotateTowardsUp_ = true;
    level->Win();
    if (auto* finish = object.GetComponent<Finishline>()) finish->Touched();
  } else if (layer == layers.smashyWall) {
    Data::AudioSet().Bounce_Smashy().PlayRandomSound();
  }
}

// Sets the world rotation to 0 every frame after the updates, so the object stays upright while a
// parent turns.
void BodyRotator::LateUpdate() { GetTransform().SetRotation(0); }
