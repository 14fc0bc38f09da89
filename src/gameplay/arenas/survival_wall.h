// One wall of the survival arena. It rests at one position and squeezes in towards
// another; the level asks it for a squeeze amount from 0 (resting) to 1 (fully in)
// and a speed, and it moves there in game time.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

class SurvivalWall : public engine::Component {
 public:
  // Editor data: where the wall rests and where it stands fully squeezed.
  glm::vec2 startPos{0, 0};
  glm::vec2 squeezePos{0, 0};

  float squeezeTarget() const { return squeezeTarget_; }
  float currentSqueeze() const { return currentSqueeze_; }
  bool squeezing() const { return squeezing_; }
  float speed() const { return speed_; }  // squeeze units a second

  void Reset();
  void SetPos();
  // `speed` is in squeeze units a second.
  void SetSqueezeAmount(float normSqueezeAmount, float speed);

 protected:
  void Update() override;

 private:
  float squeezeTarget_ = 0;
  float currentSqueeze_ = 0;
  bool squeezing_ = false;
  bool forward_ = false;
  float speed_ = 0;
};
