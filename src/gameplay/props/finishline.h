// The finish line: a chequered band that scrolls, glows that widen and fade once a
// second, and a burst of touch glows when the ball crosses it.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "content/themed_element.h"
#include "engine/scene/handle.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class Finishline : public ThemedElement {
 public:
  // Editor data.
  engine::Handle<engine::MeshRenderer> checkers;  // the chequered band
  std::vector<engine::Handle<engine::SpriteRenderer>> glows;
  std::vector<engine::Handle<engine::SpriteRenderer>> touchGlows;
  std::vector<engine::Handle<engine::ParticleSystem>> particles;

  bool IsTouched() const { return touched_; }
  glm::vec2 CheckersOffset() const { return checkersOffset_; }

  void Reset();
  void Touched();
  void RefreshTheme() override;

 protected:
  bool GetGraphic() override;
  void LateUpdate() override;

 private:
  bool touched_ = false;
  float glowTimer_ = 0;
  float timer_ = 0;
  glm::vec4 tempColor_{1};
  glm::vec2 checkersOffset_{0, 0};
};
