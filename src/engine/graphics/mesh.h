// A mesh: vertices, optional per-vertex colours and texture coordinates, and
// triangles as index triples. Only x and y are drawn; z is carried for callers.
// The feathered outline that smooths its edges is worked out once per change.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/color.h"
#include "engine/graphics/feather.h"

namespace engine {

class Mesh {
 public:
  void Clear();
  // Setting vertices keeps colours and uvs only when their count still matches.
  void SetVertices(std::span<const glm::vec3> vertices);
  void SetVertices(std::span<const glm::vec2> vertices);
  void SetColors(std::span<const Color> colors);
  void SetUvs(std::span<const glm::vec2> uvs);
  void SetTriangles(std::span<const int> triangles);

  const std::vector<glm::vec3>& Vertices() const { return vertices_; }
  // Drawn only with one for every vertex: otherwise all white, and all uvs (0, 0).
  const std::vector<Color>& Colors() const { return colors_; }
  const std::vector<glm::vec2>& Uvs() const { return uvs_; }
  const std::vector<int>& Triangles() const { return triangles_; }
  std::size_t VertexCount() const { return vertices_.size(); }

  // Grows with every change; renderers use it to tell when cached data went stale.
  std::uint64_t Version() const { return version_; }
  // The fringe around the mesh's open edges, rebuilt on the first use after a change.
  const FeatherOutline& Outline() const;
  // The smallest box around the vertices' x and y, worked out on the first use after a
  // change; empty (min above max) for a mesh without vertices.
  struct Box {
    glm::vec2 min{0.0f};
    glm::vec2 max{-1.0f};
  };
  const Box& Bounds() const;

 private:
  void Changed();

  std::vector<glm::vec3> vertices_;
  std::vector<Color> colors_;
  std::vector<glm::vec2> uvs_;
  std::vector<int> triangles_;
  std::uint64_t version_ = 1;
  mutable FeatherOutline outline_;
  mutable std::uint64_t outlineVersion_ = 0;
  mutable Box bounds_;
  mutable std::uint64_t boundsVersion_ = 0;
};

}  // namespace engine
