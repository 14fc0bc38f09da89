// A circle: the ball. A scaled object scales the radius by its larger axis.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class CircleCollider : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void BuildPieces(const glm::mat3& toBody, std::vector<ShapePiece>& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
