/*
 * Builds the fringe in three steps. Vertices at the same position are welded, then every usable
 * triangle counts its edges by welded ends, and each edge counted once gets a quad of two
 * triangles out to its rim vertices. Last, each rim vertex turns the normals of its open edges
 * into one mitred direction. Only x and y matter throughout.
 */
#include "engine/graphics/feather.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace engine {
namespace {

// Corners sharper than this have their mitre capped (about 2.9 pixels at most).
constexpr float kMinMitreCosine = 0.35f;
// Compared with twice the triangle's area, which is what the cross product gives.
constexpr float kDegenerateArea = 1e-12f;

// Joins the bits of x and y into one key, so only exactly equal positions weld; z is ignored.
std::uint64_t PositionKey(const glm::vec3& v) {
  std::uint32_t x, y;
  const float fx = v.x + 0.0f, fy = v.y + 0.0f;  // folds -0 into 0
  std::memcpy(&x, &fx, sizeof x);
  std::memcpy(&y, &fy, sizeof y);
  return (static_cast<std::uint64_t>(x) << 32) | y;
}

struct EdgeUse {
  int count = 0;
  int a = 0, b = 0;  // mesh vertices, in the triangle's order
  glm::vec2 outward{0.0f};
};

std::vector<int> WeldByPosition(std::span<const glm::vec3> vertices) {
  std::unordered_map<std::uint64_t, int> first;
  std::vector<int> welded(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // try_emplace keeps the first index stored for a position, so every duplicate maps to the
    // earliest vertex there.
    welded[i] = first.try_emplace(PositionKey(vertices[i]), static_cast<int>(i)).first->second;
  }
  return welded;
}

glm::vec2 Outward(glm::vec2 a, glm::vec2 b, glm::vec2 opposite) {
  const glm::vec2 along = b - a;
  glm::vec2 normal = glm::normalize(glm::vec2(along.y, -along.x));
  // Flips the normal if it points towards the triangle's third corner, so the result doesn't
  // depend on the winding.
  if (glm::dot(normal, opposite - a) > 0.0f) normal = -normal;
  return normal;
}

}  // namespace

void BuildFeatherOutline(std::span<const glm::vec3> vertices, std::span<const int> triangles,
                         FeatherOutline& out) {
  out.rim.clear();
  out.triangles.clear();
  const int count = static_cast<int>(vertices.size());
  const std::vector<int> welded = WeldByPosition(vertices);

  std::unordered_map<std::uint64_t, EdgeUse> edges;
  std::vector<std::uint64_t> edgeOrder;  // keeps the fringe's triangle order stable
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const int idx[3] = {triangles[t], triangles[t + 1], triangles[t + 2]};
    if (std::any_of(idx, idx + 3, [&](int i) { return i < 0 || i >= count; })) continue;
    const glm::vec2 p[3] = {vertices[idx[0]], vertices[idx[1]], vertices[idx[2]]};
    const glm::vec2 u = p[1] - p[0], v = p[2] - p[0];
    // Skipped slivers count towards no edge, and a zero-length edge never reaches the normalize in
    // Outward.
    if (std::abs(u.x * v.y - u.y * v.x) < kDegenerateArea) continue;
    for (int e = 0; e < 3; ++e) {
      const int a = idx[e], b = idx[(e + 1) % 3];
      const auto wa = static_cast<std::uint32_t>(welded[a]);
      const auto wb = static_cast<std::uint32_t>(welded[b]);
      // The smaller index goes in the high half, so both directions of an edge share a key: 5 to 2
      // and 2 to 5 both give (2 << 32) | 5.
      const std::uint64_t key =
          (static_cast<std::uint64_t>(std::min(wa, wb)) << 32) | std::max(wa, wb);
      EdgeUse& use = edges[key];
      // Only the first use is recorded in full; an edge met again is not open, so its ends and
      // normal are never read.
      if (use.count++ == 0) {
        edgeOrder.push_back(key);
        use.a = a;
        use.b = b;
        use.outward = Outward(p[e], p[(e + 1) % 3], p[(e + 2) % 3]);
      }
    }
  }

  // One rim vertex per welded edge vertex, collecting the normals of its open edges.
  std::unordered_map<int, int> rimOf;
  std::vector<std::vector<glm::vec2>> normals;
  auto rimIndex = [&](int vertex, glm::vec2 normal) {
    auto [it, made] = rimOf.try_emplace(welded[vertex], static_cast<int>(out.rim.size()));
    if (made) {
      out.rim.push_back({vertex, glm::vec2(0.0f)});
      normals.emplace_back();
    }
    normals[it->second].push_back(normal);
    return it->second;
  };
  for (std::uint64_t key : edgeOrder) {
    const EdgeUse& use = edges[key];
    if (use.count != 1) continue;
    // Rim indices follow the mesh's own: with 4 vertices, rim 0 is index 4.
    const int ra = count + rimIndex(use.a, use.outward);
    const int rb = count + rimIndex(use.b, use.outward);
    out.triangles.insert(out.triangles.end(), {use.a, use.b, rb, use.a, rb, ra});
  }

  for (std::size_t r = 0; r < out.rim.size(); ++r) {
    glm::vec2 sum(0.0f);
    for (glm::vec2 n : normals[r]) sum += n;
    // Opposite normals can cancel to nearly zero, which can't be normalised, so the first one
    // stands in.
    const glm::vec2 dir = glm::length(sum) > 1e-4f ? glm::normalize(sum) : normals[r].front();
    float minCos = 1.0f;
    for (glm::vec2 n : normals[r]) minCos = std::min(minCos, glm::dot(dir, n));
    // Dividing by the cosine keeps the fringe's width at corners: normals (1,0) and (0,1) give a
    // cosine of 0.707 and the direction (1,1).
    out.rim[r].outward = dir / std::max(minCos, kMinMitreCosine);
  }
}

}  // namespace engine
