/*
 * Replaces a finished mesh with one five times as large: four shifted, recoloured copies, then the
 * original, which is drawn over them. Graphic::Mesh applies it during a rebuild, so a changed
 * setting, enabling and disabling all mark the graphic dirty.
 */
#include "engine/widgets/outline.h"

#include <array>

#include "engine/graphics/color.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/ui_mesh.h"

namespace engine::ui {

void Outline::SetEffectColor(glm::vec4 colour) {
  colour_ = colour;
  Touch();
}

void Outline::SetEffectDistance(glm::vec2 distance) {
  distance_ = distance;
  Touch();
}

void Outline::Touch() {
  if (auto* graphic = Object().GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

void Outline::Surround(UIMesh& mesh) const {
  const std::array<glm::vec2, 4> shifts = {
      glm::vec2(distance_.x, distance_.y), glm::vec2(distance_.x, -distance_.y),
      glm::vec2(-distance_.x, distance_.y), glm::vec2(-distance_.x, -distance_.y)};
  UIMesh out;
  for (std::size_t copy = 0; copy <= shifts.size(); ++copy) {
    bool original = copy == shifts.size();
    auto base = static_cast<std::uint32_t>(out.vertices.size());
    for (const Vertex& vertex : mesh.vertices) {
      Vertex moved = vertex;
      if (!original) {
        moved.position += shifts[copy];
        glm::vec4 own = UnpackColor(vertex.color);
        // Multiplying the alphas lets the rim fade with the graphic: 0.5 on a vertex of 0.4 gives
        // 0.2.
        moved.color = PackColor({colour_.r, colour_.g, colour_.b, colour_.a * own.a});
      }
      out.vertices.push_back(moved);
    }
    for (const UIMeshSection& section : mesh.sections) {
      out.Use(section.texture, section.glyphPage);
      for (std::uint32_t i = 0; i < section.indexCount; i += 3) {
        const std::uint32_t* tri = &mesh.indices[section.firstIndex + i];
        // Indices count from the start of this copy. For a quad of four vertices, the third copy
        // has base 8, so index 3 becomes 11.
        out.AddTriangle(base + tri[0], base + tri[1], base + tri[2]);
      }
    }
  }
  // Replaced only now, since every pass reads the source mesh.
  mesh = std::move(out);
}

}  // namespace engine::ui
