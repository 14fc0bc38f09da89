/*
 * Builds a strip from a polyline: each point yields a right vertex at 2i and a left one at 2i + 1,
 * seen along the line, and triangles and collider paths rely on that pairing. GenerateLine runs
 * the whole chain from vertices through triangles to mesh and collider. RecalculateAroundPoint
 * redoes only a moved point and its neighbours, so it needs buffers built for the same number of
 * points. A saved mesh bypasses generation and leaves the vertices as they are.
 */
#include "gameplay/geometry/line.h"

#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/physics/polygon_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"

namespace {

// Below this length a direction is no direction.
constexpr float kShortestDirection = 1e-5f;
// Two edges whose angle has a squared sine below this are parallel. Rounding alone
// leaves nearly straight walls a sine of about 1e-7, and crossing two such edges
// would throw the corner far along the wall; a real bend this slight has a mitre
// indistinguishable from the plain side offset.
constexpr double kParallelSineSquared = 1e-6;

// Coinciding points give a zero vector instead of a division by almost zero; callers then see a
// zero direction.
glm::vec3 Normalized(glm::vec3 v) {
  float length = glm::length(v);
  return length <= kShortestDirection ? glm::vec3(0) : v / length;
}

glm::vec3 Direction(glm::vec3 a, glm::vec3 b) { return Normalized(b - a); }

// The point half the width to the right of `direction`.
glm::vec3 Side(glm::vec3 point, glm::vec3 direction, float width) {
  // Crossing with +z turns the direction clockwise: from (0, 0) heading along +x with width 2, the
  // result is (0, -1). A zero direction returns the point itself.
  return point + Normalized(glm::cross(direction, glm::vec3(0, 0, 1))) * (width / 2);
}

}  // namespace

void Line::Awake() {
  Init();
  GenerateLine();
}

void Line::OnDestroy() {
  engine::MeshFilter* filter = mf_.Get();
  // Detaches only the mesh this line generated into. A saved mesh stays on the filter, as does one
  // that something else has put there since.
  if (filter && filter->SharedMesh() && filter->SharedMesh() != savedMesh &&
      filter->SharedMesh() == mesh_) {
    filter->SetSharedMesh(nullptr);
  }
  mesh_.reset();
}

void Line::SetPoint(int index, glm::vec3 localPos) {
  // An index out of range throws; a negative one becomes huge in the cast and throws too.
  points.at(static_cast<std::size_t>(index)).point = localPos;
}

void Line::SetLineWidth(float newWidth) {
  width = newWidth;
  if (verts_.empty()) GenerateLine();
}

void Line::Init() {
  mf_ = Object().GetComponent<engine::MeshFilter>();
  polyCollider_ = Object().GetComponent<engine::PolygonCollider>();
  engine::MeshFilter* filter = mf_.Get();
  if (filter && !filter->SharedMesh()) filter->SetSharedMesh(std::make_shared<engine::Mesh>());
  if (filter) {
    // Generation writes into the mesh the filter holds, so the result shows without being assigned
    // again.
    mesh_ = filter->SharedMesh();
  } else if (!mesh_) {
    mesh_ = std::make_shared<engine::Mesh>();
  }
}

void Line::GenerateLine() {
  if (savedMesh) {
    if (engine::MeshFilter* filter = mf_.Get()) filter->SetSharedMesh(savedMesh);
    return;
  }
  if (points.empty()) return;
  CalculateLine();
  CalculateTris();
  ApplyMesh(true);
}

void Line::CalculateLine() {
  int n = PointsCount();
  // One point has no direction, so the buffers are emptied and the mesh ends up empty.
  // RefreshCollider returns early then, and the collider keeps its former shape.
  if (n < 2) {
    verts_.clear();
    tris_.clear();
    return;
  }
  std::size_t vertexCount = static_cast<std::size_t>(2 * n);
  // Six indices per segment: four points give 18 when open and 24 as a ring, whose closing segment
  // needs its own quad.
  std::size_t indexCount = static_cast<std::size_t>(Loops() ? 6 * n : 6 * (n - 1));
  if (verts_.size() != vertexCount) verts_.assign(vertexCount, glm::vec3(0));
  if (tris_.size() != indexCount) tris_.assign(indexCount, 0);
  for (int i = 0; i < n; ++i) CalculatePoint(i);
}

bool Line::IsPointOfBuiltLine(int i) const {
  int n = PointsCount();
  if (i < 0 || i >= n) return false;
  // Vertices built for another number of points hold no pair for every point.
  return verts_.empty() || verts_.size() == 2 * static_cast<std::size_t>(n);
}

void Line::CalculatePoint(int i) {
  if (verts_.empty()) return;
  if (!IsPointOfBuiltLine(i)) {
    engine::LogError("Line: no point {} among the {} built", i, verts_.size() / 2);
    return;
  }
  int n = PointsCount();
  auto p = [&](int k) { return points[static_cast<std::size_t>(k)].point; };
  auto vertex = [&](int k) -> glm::vec3& { return verts_[static_cast<std::size_t>(k)]; };
  // An open end is cut square. From (0, 0) to (4, 0) with width 2, the start gives (0, -1) and (0,
  // 1). At the far end the direction points backwards, hence the swapped signs there, which keep
  // the right vertex at the even index.
  if (!Loops() && i == 0) {
    glm::vec3 d = Direction(p(0), p(1));
    vertex(0) = Side(p(0), d, width);
    vertex(1) = Side(p(0), -d, width);
  } else if (!Loops() && i == n - 1) {
    glm::vec3 d = Direction(p(n - 1), p(n - 2));
    vertex(2 * n - 2) = Side(p(n - 1), -d, width);
    vertex(2 * n - 1) = Side(p(n - 1), d, width);
  } else {
    vertex(2 * i) = GetPointOfJoint(i, true);
    vertex(2 * i + 1) = GetPointOfJoint(i, false);
  }
}

// Intersects the offset sides of the two segments meeting at the point. For (0, 0), (4, 0), (4, 4)
// and width 2, the right sides y = -1 and x = 5 meet at (5, -1). With `forward` false both
// directions flip, and the left sides y = 1 and x = 3 meet at (3, 1).
glm::vec3 Line::GetPointOfJoint(int i, bool forward) const {
  int n = PointsCount();
  int prev = i == 0 ? n - 1 : i - 1;
  int next = i == n - 1 ? 0 : i + 1;
  auto p = [&](int k) { return points[static_cast<std::size_t>(k)].point; };
  float s = forward ? 1.0f : -1.0f;
  glm::vec3 u1 = s * Direction(p(prev), p(i));
  glm::vec3 q1 = Side(p(prev), u1, width);
  glm::vec3 u2 = s * Direction(p(next), p(i));
  glm::vec3 q2 = Side(p(next), -u2, width);
  glm::vec3 corner;
  if (ClosestPointsOnTwoLines(corner, q1, u1, q2, u2)) return corner;
  // Reached when the segments are nearly parallel or a neighbour coincides with the point, as
  // neither gives a usable crossing.
  return forward ? Side(p(i), Direction(p(i), p(next)), width)
                 : Side(p(i), Direction(p(i), p(prev)), width);
}

bool Line::ClosestPointsOnTwoLines(glm::vec3& closest, glm::vec3 point1, glm::vec3 vec1,
                                   glm::vec3 point2, glm::vec3 vec2) {
  closest = glm::vec3(0);
  // In doubles: a e - b^2 of two nearly parallel unit vectors cancels to rounding noise.
  glm::dvec3 v1(vec1), v2(vec2);
  double a = glm::dot(v1, v1), b = glm::dot(v1, v2), e = glm::dot(v2, v2);
  double d = a * e - b * b;
  // Scaled by both squared lengths, so the limit concerns the angle alone. The test includes
  // equality so that a zero vector, where both sides are 0, is refused before the division.
  if (d <= kParallelSineSquared * a * e) return false;
  glm::dvec3 r = glm::dvec3(point1) - glm::dvec3(point2);
  double c = glm::dot(v1, r), f = glm::dot(v2, r);
  double t = (b * f - c * e) / d;
  closest = glm::vec3(glm::dvec3(point1) + v1 * t);
  return true;
}

void Line::CalculateTris() {
  if (verts_.empty()) return;
  int n = PointsCount();
  std::size_t k = 0;
  auto quad = [&](int a, int b, int c, int d, int e, int f) {
    // Fills the index buffer in place, so CalculateLine must already have sized it for the current
    // points.
    for (int index : {a, b, c, d, e, f}) tris_[k++] = index;
  };
  for (int j = 0; j + 1 < n; ++j) {
    quad(2 * j, 2 * j + 1, 2 * j + 2, 2 * j + 2, 2 * j + 1, 2 * j + 3);
  }
  // Joins the last pair to the first: with four points the triangles are 6, 7, 0 and 0, 7, 1.
  if (Loops()) quad(2 * n - 2, 2 * n - 1, 0, 0, 2 * n - 1, 1);
}

void Line::ApplyMesh(bool clearFirst) {
  engine::MeshFilter* filter = mf_.Get();
  if (!mesh_ || (filter && !filter->SharedMesh())) Init();
  // A full rebuild may change the vertex count, so the old contents go first. A local
  // recalculation keeps both counts and skips this.
  if (clearFirst) mesh_->Clear();
  mesh_->SetVertices(std::span<const glm::vec3>(verts_));
  mesh_->SetTriangles(tris_);
  RefreshCollider();
}

void Line::RefreshCollider() {
  engine::PolygonCollider* collider = polyCollider_.Get();
  if (verts_.empty() || !collider) return;
  int n = PointsCount();
  auto at = [&](int k) { return glm::vec2(verts_[static_cast<std::size_t>(k)]); };
  // A ring gets one path per side, each ending on its first vertex again. An open line gets a
  // single outline, out along the right and back along the left: for three points 0, 2, 4, 5, 3,
  // 1.
  if (Loops()) {
    std::vector<glm::vec2> right, left;
    for (int i = 0; i < n; ++i) {
      right.push_back(at(2 * i));
      left.push_back(at(2 * i + 1));
    }
    right.push_back(at(0));
    left.push_back(at(1));
    collider->SetPathCount(2);
    collider->SetPath(0, std::move(right));
    collider->SetPath(1, std::move(left));
    return;
  }
  std::vector<glm::vec2> outline;
  for (int i = 0; i < n; ++i) outline.push_back(at(2 * i));
  for (int i = n - 1; i >= 0; --i) outline.push_back(at(2 * i + 1));
  collider->SetPoints(std::move(outline));
}

void Line::RecalculateAroundPoint(int i) {
  int n = PointsCount();
  if (!IsPointOfBuiltLine(i)) {
    engine::LogError("Line: can't recalculate around point {} of a line built with {}", i,
                     verts_.size() / 2);
    return;
  }
  // Neighbouring corners are crossings with the segments that end at this point, so they move with
  // it. The triangles refer to vertices by index and need no change.
  if (i > 0) {
    CalculatePoint(i - 1);
  } else if (loops && n > 0) {
    CalculatePoint(n - 1);
  }
  CalculatePoint(i);
  if (i == n - 1) {
    if (loops) CalculatePoint(0);
  } else if (i + 1 < n) {
    CalculatePoint(i + 1);
  }
  ApplyMesh(false);
}
