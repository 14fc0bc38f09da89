// Cuts flat polygons into triangles and convex pieces. Colliders need convex
// pieces of a few corners each; a piece's background needs triangles of its outline.
#pragma once

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace engine {

// Triangles covering a simple polygon given as an ordered outline of either winding,
// three indexes into `outline` each, wound counter-clockwise. Repeated points are skipped.
std::vector<int> TriangulatePolygon(std::span<const glm::vec2> outline);

// Convex pieces, counter-clockwise and of at most `maxCorners` corners each, that cover
// the area of `paths`: every path is closed (a repeated first point at its end is
// ignored), a path inside another is a hole, and a path inside a hole is solid again.
std::vector<std::vector<glm::vec2>> DecomposeIntoConvex(
    std::span<const std::vector<glm::vec2>> paths, int maxCorners);

}  // namespace engine
