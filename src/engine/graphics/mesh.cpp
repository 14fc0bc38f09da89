/*
 * Each setter copies its span into the mesh and then bumps one version counter, which is the sole
 * sign that derived data is stale. The outline and the bounds are caches with a stamp of their
 * own: the const getter compares its stamp with the counter and rebuilds on a difference. The
 * counter starts at 1 and the stamps at 0, so the first call builds even for a mesh that was never
 * set.
 */
#include "engine/graphics/mesh.h"

#include <glm/common.hpp>

namespace engine {

void Mesh::Clear() {
  vertices_.clear();
  colors_.clear();
  uvs_.clear();
  triangles_.clear();
  Changed();
}

void Mesh::SetVertices(std::span<const glm::vec3> vertices) {
  vertices_.assign(vertices.begin(), vertices.end());
  if (colors_.size() != vertices_.size()) colors_.clear();
  if (uvs_.size() != vertices_.size()) uvs_.clear();
  Changed();
}

void Mesh::SetVertices(std::span<const glm::vec2> vertices) {
  vertices_.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) vertices_[i] = glm::vec3(vertices[i], 0.0f);
  if (colors_.size() != vertices_.size()) colors_.clear();
  if (uvs_.size() != vertices_.size()) uvs_.clear();
  Changed();
}

void Mesh::SetColors(std::span<const Color> colors) {
  colors_.assign(colors.begin(), colors.end());
  Changed();
}

void Mesh::SetUvs(std::span<const glm::vec2> uvs) {
  uvs_.assign(uvs.begin(), uvs.end());
  Changed();
}

void Mesh::SetTriangles(std::span<const int> triangles) {
  triangles_.assign(triangles.begin(), triangles.end());
  Changed();
}

void Mesh::Changed() { ++version_; }

const FeatherOutline& Mesh::Outline() const {
  if (outlineVersion_ != version_) {
    BuildFeatherOutline(vertices_, triangles_, outline_);
    outlineVersion_ = version_;
  }
  return outline_;
}

const Mesh::Box& Mesh::Bounds() const {
  if (boundsVersion_ != version_) {
    bounds_ = {};
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
      const glm::vec2 point(vertices_[i]);
      // The first vertex seeds both corners. Starting from the default box would drag its zero in:
      // vertices at x 3 and 5 would give a min of 0, not 3.
      bounds_.min = i == 0 ? point : glm::min(bounds_.min, point);
      bounds_.max = i == 0 ? point : glm::max(bounds_.max, point);
    }
    boundsVersion_ = version_;
  }
  return bounds_;
}

}  // namespace engine
