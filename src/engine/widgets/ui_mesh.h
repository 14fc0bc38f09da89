// The triangles of one widget in its own space, in sections that each use one
// texture (or one page of the glyph atlas). A widget builds it when it changes; the
// canvas moves it into place and fades it each frame.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

#include "engine/graphics/vertex.h"

namespace engine {
class Texture;
}  // namespace engine

namespace engine::ui {

struct UIMeshSection {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  const Texture* texture = nullptr;  // none: flat colour
  int glyphPage = -1;                // a page of the text atlas, in place of a texture
};

struct UIMesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<UIMeshSection> sections;

  void Clear();
  // Opens a section for what follows, unless the last one already uses the texture.
  void Use(const Texture* texture, int glyphPage = -1);
  std::uint32_t AddVertex(glm::vec2 position, glm::vec2 uv, const glm::vec4& colour);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // An axis-aligned quad; uv is u0, v0 (at min), u1, v1 (at max).
  void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec4 uv, const glm::vec4& colour);
};

}  // namespace engine::ui
