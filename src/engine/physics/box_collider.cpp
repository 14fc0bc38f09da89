/*
 * Turns a size and an offset into one four-cornered piece in the body's frame, and asks for a
 * rebuild only when the size really changes.
 */
#include "engine/physics/box_collider.h"

#include <algorithm>

namespace engine {

void BoxCollider::SetSize(glm::vec2 size) {
  if (size == size_) return;
  size_ = size;
  GeometryChanged();
}

void BoxCollider::BuildPieces(const glm::mat3& toBody, std::vector<ShapePiece>& out) const {
  glm::vec2 half = size_ * 0.5f;
  glm::vec2 corners[4] = {
      {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  ShapePiece& piece = out.emplace_back();
  for (glm::vec2 corner : corners) {
    // The offset is added before the transform, so it scales and turns with the object.
    piece.AddCorner(glm::vec2(toBody * glm::vec3(corner + Offset(), 1)));
  }
  // A mirror turns the winding round.
  if (glm::determinant(glm::mat2(toBody)) < 0) std::ranges::reverse(piece.Corners());
}

}  // namespace engine
