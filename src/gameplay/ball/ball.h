// The player's ball on 2D physics. The physics world moves it; this decides what
// each contact means: a drawn line bounces it at the line's speed, a deadly wall
// kills it, a bouncy wall rings, and pickups, checkpoints and the finish line are
// collected, recorded and won. It also freezes on request, turns its face with its
// velocity and keeps a ring of recent positions for a revive.
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "gameplay/ball/ball_animation.h"

namespace engine {
class CircleCollider;
class GameObject;
class Rigidbody2D;
class TrailRenderer;
}  // namespace engine

class Ball : public BallAnimation {
 public:
  static constexpr int kRevivePoints = 5;
  static constexpr float kReviveSampleSeconds = 0.1f;

  // Editor data.
  engine::Handle<engine::GameObject> body;  // the visible body, shown and hidden with the ball
  float trailUISize = 1.8f;
  engine::Template trailRendererTemplate;  // builds an object with a TrailRenderer
  bool rotateWithVelocity = true;
  float velocityRotateOffset = 90;  // degrees
  bool alwaysFaceBodyUp = false;

  engine::Rigidbody2D* BallRigidBody() const { return ballRigidBody_.Get(); }
  engine::CircleCollider* BallCollider() const { return ballCollider_.Get(); }
  engine::TrailRenderer* Trail() const { return trail_.Get(); }
  void SetTrail(engine::TrailRenderer* trail);
  bool Frozen() const { return frozen_; }
  void SetFrozen(bool frozen) { Freeze(frozen); }
  glm::vec2 FreezeVelocity() const { return freezeVelocity_; }
  float RotationZ() const { return rotation_.z; }
  bool RotateTowardsUp() const { return rotateTowardsUp_; }

  void Show();
  void Hide();
  void Freeze(bool frozen);
  void Reset() override;
  void ResetTrail();
  // Advances the revive ring and hands back a position from about 0.3 s ago.
  glm::vec3 revivePosition();
  void SpawnBounceParticles(glm::vec2 position, glm::vec2 normalDirection);

  // The velocity after a bounce off a line of bounciness `bounciness`: always of that
  // speed, mostly along the normal, leaning a little the way the ball was going.
  static glm::vec2 LineBounceVelocity(glm::vec2 incoming, glm::vec2 normal, float bounciness);

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  struct Layers {
    int playerLine = -1, wall = -1, bouncyWall = -1, smashyWall = -1, checkpoint = -1,
        finishline = -1, pickup = -1;
  };
  static Layers& SharedLayers();
  void LookUpLayers();
  void BounceOffLine(const engine::Collision& collision);
  // Each line bounce counts toward the five bounce achievements.
  static void AdvanceBounceAchievements();
  void HitBouncyWall(const engine::Collision& collision);
  void FaceTravel();
  void RecordRevivePoint();
  engine::Routine TrailReset();

  engine::Handle<engine::Rigidbody2D> ballRigidBody_;
  engine::Handle<engine::CircleCollider> ballCollider_;
  engine::Handle<engine::TrailRenderer> trail_;
  float trailTime_ = 0;
  bool frozen_ = false;
  glm::vec2 freezeVelocity_{0, 0};
  glm::vec3 rotation_{0, 0, 0};
  bool rotateTowardsUp_ = false;
  float reviveCheckTimer_ = 0;
  int reviveIndex_ = 0;
  std::array<glm::vec3, kRevivePoints> revivePoints_{};
};

// Keeps a child (a face, a shadow) upright while the ball turns.
class BodyRotator : public engine::Component {
 public:
  int Order() const override { return 10; }  // after the ball has turned

 protected:
  void LateUpdate() override;
};
