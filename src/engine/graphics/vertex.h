// One vertex as the batching renderer uploads it. `extrude` is non-zero only on the
// outer ring of a feathered edge: the shader pushes such a vertex that many pixels
// outward, so the one-pixel fringe stays one pixel wide at any zoom and window size.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace engine {

struct Vertex {
  glm::vec2 position{0.0f};  // world (or canvas) units
  glm::vec2 uv{0.0f};
  std::uint32_t color = 0xffffffffu;  // PackColor()
  glm::vec2 extrude{0.0f};            // pixels
};

}  // namespace engine
