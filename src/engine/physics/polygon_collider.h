// A polygon of one or more closed paths in the object's local space: a path inside
// another is a hole (a looping wall is a band between two rings). Concave paths are
// fine; the collider cuts them into convex pieces, so a trigger notices a body
// anywhere inside it.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class PolygonCollider : public Collider {
 public:
  int PathCount() const { return static_cast<int>(paths_.size()); }
  // Drops paths beyond the count; new ones start empty.
  void SetPathCount(int count);
  const std::vector<glm::vec2>& Path(int index) const;
  void SetPath(int index, std::vector<glm::vec2> points);
  // One path, replacing all others.
  void SetPoints(std::vector<glm::vec2> points);

 protected:
  void BuildPieces(const glm::mat3& toBody, std::vector<ShapePiece>& out) const override;

 private:
  void Cut() const;

  std::vector<std::vector<glm::vec2>> paths_;
  // The convex pieces in local space, cut again only when the paths change.
  mutable std::vector<std::vector<glm::vec2>> pieces_;
  mutable bool cut_ = false;
};

}  // namespace engine
