/*
 * Keeps the outline as paths and hands it to the simulation as convex pieces. Setters that change
 * the paths only mark the cut as stale and report the change; the cutting waits until BuildPieces
 * needs it. As pieces are kept in local space, a new scale or offset reuses them.
 */
#include "engine/physics/polygon_collider.h"

#include <algorithm>

#include "engine/physics/polygon_decomposition.h"

namespace engine {
namespace {
// Box2D's limit on the corners of one convex shape, and what a ShapePiece holds.
constexpr int kMaxPieceCorners = 8;
}  // namespace

void PolygonCollider::SetPathCount(int count) {
  paths_.resize(static_cast<std::size_t>(std::max(0, count)));
  cut_ = false;
  GeometryChanged();
}

// An index out of range gives a shared empty path, so the returned reference is valid in any case.
const std::vector<glm::vec2>& PolygonCollider::Path(int index) const {
  static const std::vector<glm::vec2> kNone;
  if (index < 0 || index >= PathCount()) return kNone;
  return paths_[static_cast<std::size_t>(index)];
}

void PolygonCollider::SetPath(int index, std::vector<glm::vec2> points) {
  if (index < 0) return;
  // Setting path 3 when there is one path leaves 1 and 2 empty.
  if (index >= PathCount()) paths_.resize(static_cast<std::size_t>(index) + 1);
  paths_[static_cast<std::size_t>(index)] = std::move(points);
  cut_ = false;
  GeometryChanged();
}

void PolygonCollider::SetPoints(std::vector<glm::vec2> points) {
  paths_.clear();
  paths_.push_back(std::move(points));
  cut_ = false;
  GeometryChanged();
}

void PolygonCollider::Cut() const {
  pieces_ = DecomposeIntoConvex(paths_, kMaxPieceCorners);
  cut_ = true;
}

void PolygonCollider::BuildPieces(const glm::mat3& toBody, std::vector<ShapePiece>& out) const {
  if (!cut_) Cut();
  // A linear map keeps convex pieces convex; a mirror only turns their winding round.
  bool mirrored = glm::determinant(glm::mat2(toBody)) < 0;
  for (const auto& local : pieces_) {
    ShapePiece& piece = out.emplace_back();
    for (glm::vec2 corner : local) {
      // The offset is added in local space, so it is scaled and turned along with the shape.
      piece.AddCorner(glm::vec2(toBody * glm::vec3(corner + Offset(), 1)));
    }
    if (mirrored) std::ranges::reverse(piece.Corners());
  }
}

}  // namespace engine
