// Smooth edges without multisampling: a one-pixel fringe laid around the open edges
// of a triangle mesh, fading from the edge's colour to transparent. The fringe is
// built once in the mesh's own space; its outer vertices carry an outward direction
// that the shader scales to one pixel, so it suits any zoom, window size and density.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace engine {

struct FeatherOutline {
  struct Rim {
    int vertex = 0;           // the mesh vertex on the edge
    glm::vec2 outward{0.0f};  // outward, lengthened at corners so the fringe keeps its width
  };
  std::vector<Rim> rim;  // one outer fringe vertex each
  // Index triples over the mesh's vertices followed by the rim: index i >= vertex count
  // stands for rim[i - vertex count].
  std::vector<int> triangles;
};

// Open edges are those used by a single triangle once vertices at the same position
// are treated as one, so meshes with split vertices get no fringe inside.
void BuildFeatherOutline(std::span<const glm::vec3> vertices, std::span<const int> triangles,
                         FeatherOutline& out);

}  // namespace engine
