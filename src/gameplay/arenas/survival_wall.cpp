/*
 * Moves a wall between its rest and squeezed positions, blending by a squeeze value that Update
 * steps towards the target.
 */
#include "gameplay/arenas/survival_wall.h"

#include <algorithm>

#include "core/timers.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

void SurvivalWall::Reset() {
  squeezeTarget_ = 0;
  currentSqueeze_ = 0;
  squeezing_ = false;
  SetPos();
}

void SurvivalWall::SetPos() {
  glm::vec2 at = glm::mix(startPos, squeezePos, currentSqueeze_);
  GetTransform().SetPosition(glm::vec3(at, 0));
}

void SurvivalWall::SetSqueezeAmount(float normSqueezeAmount, float speed) {
  squeezeTarget_ = std::clamp(normSqueezeAmount, 0.0f, 1.0f);
  // The direction is fixed here, so Update can tell that it has passed the target and snap back
  // onto it, however large the last step was.
  forward_ = squeezeTarget_ > currentSqueeze_;
  squeezing_ = true;
  speed_ = speed;
}

void SurvivalWall::Update() {
  if (!squeezing_) return;
  float step = Timers::GameDT() * speed_;
  currentSqueeze_ += forward_ ? step : -step;
  bool passed = forward_ ? currentSqueeze_ >= squeezeTarget_ : currentSqueeze_ <= squeezeTarget_;
  if (passed) {
    currentSqueeze_ = squeezeTarget_;
    squeezing_ = false;
  }
  SetPos();
}
