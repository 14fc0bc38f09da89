// Ear-clipping triangulation of a simple polygon, optionally with holes. The level
// pieces fill the inside of their corridor with it.
#pragma once

#include <glm/vec2.hpp>

#include <span>
#include <vector>

namespace engine {

// Returns index triples over the outline's points followed by each hole's points in
// turn. Either winding is accepted for the outline and the holes; holes must lie
// inside the outline and not touch each other. Repeated and collinear points are
// allowed. A polygon with fewer than three points gives no triangles.
std::vector<int> Triangulate(std::span<const glm::vec2> outline,
                             std::span<const std::vector<glm::vec2>> holes = {});

}  // namespace engine
