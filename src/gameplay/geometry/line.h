// A polyline of local points with a width, turned into a flat strip: a mesh of two
// vertices per point joined at mitred corners, and a polygon collider of the same
// outline. Walls are drawn with lines; moving obstacles travel along one.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Mesh;
class MeshFilter;
class PolygonCollider;
}  // namespace engine

class Line : public engine::Component {
 public:
  struct LinePoint {
    glm::vec3 point{0, 0, 0};  // local; the geometry works in x and y, z is carried along
  };

  // Editor data, set while the object is built.
  std::vector<LinePoint> points;
  float width = 1;
  bool loops = false;
  // A stored mesh shown in place of the generated one; it belongs to the stored data.
  std::shared_ptr<engine::Mesh> savedMesh;

  int PointsCount() const { return static_cast<int>(points.size()); }
  // A ring only from three points on; fewer are built as an open line.
  bool Loops() const { return loops && PointsCount() >= 3; }
  const LinePoint& GetPoint(int index) const { return points.at(static_cast<std::size_t>(index)); }
  // Replaces one point; nothing is recomputed until asked.
  void SetPoint(int index, glm::vec3 localPos);
  // Builds at once when there are no vertices yet, else at the next recalculation.
  void SetLineWidth(float width);

  void Init();
  void GenerateLine();
  // Recomputes one point and its neighbours, and applies the mesh without clearing it.
  // An index outside the built line is refused with an error line, changing nothing.
  void RecalculateAroundPoint(int index);

  const std::vector<glm::vec3>& Vertices() const { return verts_; }
  const std::vector<int>& Triangles() const { return tris_; }
  const std::shared_ptr<engine::Mesh>& GeneratedMesh() const { return mesh_; }

  // The point of the first line closest to the second; false for parallel lines.
  static bool ClosestPointsOnTwoLines(glm::vec3& closestPointLine1, glm::vec3 linePoint1,
                                      glm::vec3 lineVec1, glm::vec3 linePoint2, glm::vec3 lineVec2);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void CalculateLine();
  void CalculatePoint(int index);
  void CalculateTris();
  void ApplyMesh(bool clearFirst);
  void RefreshCollider();
  glm::vec3 GetPointOfJoint(int index, bool forward) const;
  bool IsPointOfBuiltLine(int index) const;

  engine::Handle<engine::MeshFilter> mf_;
  engine::Handle<engine::PolygonCollider> polyCollider_;
  std::shared_ptr<engine::Mesh> mesh_;
  std::vector<glm::vec3> verts_;
  std::vector<int> tris_;
};
