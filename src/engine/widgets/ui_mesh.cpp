/*
 * All vertices share one list and all indices another; the sections cut the indices into runs by
 * texture or glyph page. Use must come before the triangles it is meant for, because AddTriangle
 * counts into the last section.
 */
#include "engine/widgets/ui_mesh.h"

#include "engine/graphics/color.h"

namespace engine::ui {

void UIMesh::Clear() {
  vertices.clear();
  indices.clear();
  sections.clear();
}

void UIMesh::Use(const Texture* texture, int glyphPage) {
  if (!sections.empty() && sections.back().texture == texture &&
      sections.back().glyphPage == glyphPage) {
    return;
  }
  // The section begins at the current end of the indices, so the runs follow each other without
  // gaps.
  auto first = static_cast<std::uint32_t>(indices.size());
  sections.push_back({first, 0, texture, glyphPage});
}

std::uint32_t UIMesh::AddVertex(glm::vec2 position, glm::vec2 uv, const glm::vec4& colour) {
  vertices.push_back({position, uv, PackColor(colour), glm::vec2(0)});
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

void UIMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  if (sections.empty()) Use(nullptr);
  indices.insert(indices.end(), {a, b, c});
  sections.back().indexCount += 3;
}

void UIMesh::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec4 uv, const glm::vec4& colour) {
  std::uint32_t a = AddVertex(min, {uv.x, uv.y}, colour);
  std::uint32_t b = AddVertex({min.x, max.y}, {uv.x, uv.w}, colour);
  std::uint32_t c = AddVertex(max, {uv.z, uv.w}, colour);
  std::uint32_t d = AddVertex({max.x, min.y}, {uv.z, uv.y}, colour);
  // The two triangles share the diagonal from a to c and turn the same way, so four vertices serve
  // six indices.
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

}  // namespace engine::ui
