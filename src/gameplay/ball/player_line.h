// One drawn line: two end caps and a body, a unit strip scaled to the line's length
// and thickness, which carries the solid collider on the "PlayerLine" layer. After a
// bounce it stretches and thins away; when the next line starts it shrinks away.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Collider;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

class PlayerLine : public engine::Component {
 public:
  // Editor data.
  engine::Handle<engine::GameObject> lineContainer;  // the whole visible line
  engine::Handle<engine::GameObject> startAnchor, endAnchor;
  engine::Handle<engine::GameObject> line;  // the body with the collider and the mesh

  bool IsActive() const;
  float length() const;
  bool Animating() const { return animating_; }
  bool BounceAnimating() const { return bouncedAnim_; }
  bool Disappearing() const { return disappearAnim_; }
  engine::Collider* LineCollider() const { return lineCollider_.Get(); }

  void SetActive(bool active);
  void DrawLine(glm::vec3 touchPos, glm::vec3 currentPos, float lineMag, float thickness);
  void Bounced();
  void Disappear();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Shrink();
  void Stretch();

  engine::Handle<engine::Collider> lineCollider_;
  engine::Handle<engine::MeshRenderer> lineRenderer_;
  bool animating_ = false, disappearAnim_ = false, bouncedAnim_ = false;
  float animTimer_ = 0;
  glm::vec3 endAnchorPoint_{0, 0, 0};
  float endsScale_ = 1;
  glm::vec2 lineScale_{1, 1};
};
