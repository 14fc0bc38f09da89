// The hint shown while the ball waits for the first line: a finger fades in on its
// way to a start point, draws a line to an end point as the line is revealed, fades
// out, and the cycle repeats, on the game clock.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class GameObject;
class Material;
class SpriteRenderer;
}  // namespace engine

class Tutorial : public engine::Component {
 public:
  static constexpr float LineScale = 0.05f;  // the line is revealed in steps of this

  // Editor data.
  engine::Handle<engine::GameObject> finger, line, pointStart, pointA, pointB;

  int Phase() const { return phase_; }
  float Timer() const { return timer_; }
  glm::vec2 TexOffset() const { return texOffset_; }

  void IncrementPhase();
  void UpdateAlpha(float normT);
  void UpdateFingerPos(glm::vec3 start, glm::vec3 end, float normT);
  void SetTexOffset(float normT);

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Material* LineMaterial() const;

  engine::Handle<engine::SpriteRenderer> fingerSR_;
  glm::vec2 texOffset_{1, 0};
  glm::vec4 c_{1, 1, 1, 0};
  float timer_ = -2;
  int phase_ = 0;
};
