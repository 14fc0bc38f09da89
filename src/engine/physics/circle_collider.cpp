/*
 * Reduces the circle to one round piece in the body's frame.
 */
#include "engine/physics/circle_collider.h"

#include <algorithm>

namespace engine {

void CircleCollider::SetRadius(float radius) {
  radius_ = radius;
  GeometryChanged();
}

void CircleCollider::BuildPieces(const glm::mat3& toBody, std::vector<ShapePiece>& out) const {
  // The first two columns are the transformed axes: with scales of 2 and 3, a radius of 0.5
  // becomes 1.5.
  float scale = std::max(glm::length(glm::vec2(toBody[0])), glm::length(glm::vec2(toBody[1])));
  ShapePiece& piece = out.emplace_back();
  piece.circle = true;
  piece.center = glm::vec2(toBody * glm::vec3(Offset(), 1));
  piece.radius = radius_ * scale;
}

}  // namespace engine
