// A trigger box in a piece: while the ball is inside, the follow camera is held at
// lines drawn from the box once it has crossed them.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class BoxCollider;
}

class CameraClampZone : public engine::Component {
 public:
  // Which lines apply: not past the positive x line going right, the negative x line
  // going left, the positive y line going up, the negative y line going down.
  bool clampPositiveX = false, clampNegativeX = false;
  bool clampPositiveY = false, clampNegativeY = false;

  engine::BoxCollider* BoxCollider() const { return box_.Get(); }
  void SetBoxCollider(engine::BoxCollider* box);

 protected:
  void Awake() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Handle<engine::BoxCollider> box_;
};
