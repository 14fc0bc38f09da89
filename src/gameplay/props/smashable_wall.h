// A wall that breaks after a few hits. It counts its own hits (two contacts closer
// than 0.15 s are one), cracks, and at the last hit shatters and is gone until its
// piece is made again. With a single hit to break it, the ball passes through.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Collider;
class MeshRenderer;
}  // namespace engine

class SmashableWall : public engine::Component {
 public:
  static constexpr double kSameHitSeconds = 0.15;

  int BouncesCount() const { return bouncesCount_; }

  void Reset();
  void Smash();
  void CheckWallHit();
  void UpdateTexture();

 protected:
  void Awake() override;
  void OnCollisionStay(const engine::Collision&) override { CheckWallHit(); }
  void OnCollisionExit(const engine::Collision&) override { CheckWallHit(); }
  void OnTriggerEnter(engine::Collider&) override { CheckWallHit(); }
  void OnTriggerStay(engine::Collider&) override { CheckWallHit(); }

 private:
  engine::Handle<engine::MeshRenderer> meshRenderer_;
  engine::Handle<engine::Collider> col_;
  int bouncesCount_ = 0;
  double lastCollisionTime_ = -1e9;
};
