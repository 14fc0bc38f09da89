// The checkpoint gate across the track. Idle, its glows widen and fade once a
// second, evenly staggered; touched, they burst outward one after another and the
// gate goes. Its glows run on the game clock, so they stand still while paused.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "content/themed_element.h"
#include "engine/scene/handle.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class CheckPoint : public ThemedElement {
 public:
  // Editor data.
  engine::Handle<engine::SpriteRenderer> line;  // the visible gate
  std::vector<engine::Handle<engine::SpriteRenderer>> glows;
  std::vector<engine::Handle<engine::ParticleSystem>> particles;

  int checkpointIndex() const { return checkpointIndex_; }
  void SetcheckpointIndex(int index) { checkpointIndex_ = index; }
  bool IsTouched() const { return touched_; }

  void Reset();
  void Touched();
  void RefreshTheme() override;

 protected:
  bool GetGraphic() override;
  void LateUpdate() override;

 private:
  void Idle(float dt);
  void Burst(float dt);

  engine::Handle<engine::BoxCollider> boxCollider_;
  bool touched_ = false;
  float timer_ = 0;
  glm::vec4 tempColor_{1};
  int checkpointIndex_ = -1;
};
