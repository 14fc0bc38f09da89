/*
 * Turns one collected item into world-space vertices and indices at the end of the pass's shared
 * arrays. Each routine takes the vertex count on entry as its base and adds it to the indices it
 * writes, so items can follow one another in the same buffers. Meshes and sprites then add their
 * fringe as copies of edge vertices that keep their position, lose their alpha and carry an
 * outward direction in `extrude`; triangles submitted directly are copied from the scratch arrays
 * and get none.
 */
#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer_state.h"

namespace engine {
namespace {

using detail::Item;

// The linear part of a model matrix as it acts on directions in the plane, and the
// matrix that carries edge normals (the inverse transpose), so mirrored and stretched
// meshes still get their fringe on the outside.
struct PlaneTransform {
  glm::mat3 model;
  glm::mat2 normals{1.0f};
  bool invertible = true;

  explicit PlaneTransform(const glm::mat3& m) : model(m) {
    const glm::mat2 linear{glm::vec2(m[0]), glm::vec2(m[1])};
    const float det = glm::determinant(linear);
    // A matrix squashed flat has no inverse, so `normals` stays the identity and callers must
    // check this flag before adding a fringe. Very small scales count as flat too: 1e-7 on both
    // axes gives a determinant of 1e-14.
    invertible = std::abs(det) > 1e-12f;
    if (invertible) normals = glm::transpose(glm::inverse(linear));
  }
  glm::vec2 Point(const glm::vec3& p) const { return glm::vec2(model * glm::vec3(p.x, p.y, 1.0f)); }
  // Turns a direction but keeps its length, so a mitre longer than one stays as long. With x
  // scaled by 4, (1, 0) becomes (0.25, 0) and is brought back to (1, 0).
  glm::vec2 Outward(glm::vec2 local) const {
    const float length = glm::length(local);
    const glm::vec2 turned = normals * local;
    const float turnedLength = glm::length(turned);
    return turnedLength > 1e-12f ? turned * (length / turnedLength) : glm::vec2(0.0f);
  }
};

// Alpha is the fourth byte in memory, the top byte of the word on this byte order.
static_assert(std::endian::native == std::endian::little);
constexpr std::uint32_t WithoutAlpha(std::uint32_t packed) { return packed & 0x00ffffffu; }

}  // namespace

void Renderer::State::AppendMesh(const Item& item) {
  const Mesh& mesh = *item.mesh;
  const PlaneTransform transform(transforms[item.transform]);
  const auto& points = mesh.Vertices();
  const auto& colors = mesh.Colors();
  const auto& uvs = mesh.Uvs();
  const auto base = static_cast<std::uint32_t>(vertices.size());
  const auto count = static_cast<int>(points.size());
  // Colours and uvs count only when there is one for every vertex.
  const bool hasColors = colors.size() == points.size();
  const bool hasUvs = uvs.size() == points.size();
  for (int i = 0; i < count; ++i) {
    Vertex& v = vertices.emplace_back();
    v.position = transform.Point(points[i]);
    v.uv = hasUvs ? uvs[i] : glm::vec2(0.0f);
    // `item.color` is the tint already packed, so only meshes with their own colours pay for
    // packing each vertex.
    v.color = hasColors ? PackColor(colors[i] * item.tint) : item.color;
  }
  for (int index : mesh.Triangles()) {
    if (index >= 0 && index < count) indices.push_back(base + static_cast<std::uint32_t>(index));
  }
  if (!item.feather || !transform.invertible) return;
  const FeatherOutline& outline = mesh.Outline();
  for (const FeatherOutline::Rim& rim : outline.rim) {
    // A copy rather than a reference, because the push_back below may move the array. Rim copies
    // land straight after the mesh's own vertices, so an outline index of `count + k` means rim
    // entry k.
    Vertex v = vertices[base + static_cast<std::uint32_t>(rim.vertex)];
    v.color = WithoutAlpha(v.color);
    v.extrude = transform.Outward(rim.outward);
    vertices.push_back(v);
  }
  for (int index : outline.triangles) indices.push_back(base + static_cast<std::uint32_t>(index));
}

void Renderer::State::AppendSprite(const Item& item) {
  const Sprite& sprite = item.sprite;
  const PlaneTransform transform(transforms[item.transform]);
  // The pivot lands on the model's origin: size (2, 1) with pivot (0.5, 0) spans (-1, 0) to (1,
  // 1).
  const glm::vec2 low = -sprite.pivot * sprite.size;
  const glm::vec2 high = low + sprite.size;
  const glm::vec3 corners[4] = {
      {low.x, low.y, 0.0f}, {high.x, low.y, 0.0f}, {high.x, high.y, 0.0f}, {low.x, high.y, 0.0f}};
  const glm::vec4& r = sprite.uvRect;
  const glm::vec2 uvs[4] = {{r.x, r.y}, {r.z, r.y}, {r.z, r.w}, {r.x, r.w}};
  const auto base = static_cast<std::uint32_t>(vertices.size());
  for (int i = 0; i < 4; ++i) {
    vertices.push_back({transform.Point(corners[i]), uvs[i], item.color, glm::vec2(0.0f)});
  }
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  if (!item.feather || !transform.invertible) return;
  // Each corner moves out along both of its edges' normals: a square mitre.
  const glm::vec2 mitres[4] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 nx = transform.Outward({mitres[i].x, 0.0f});
    const glm::vec2 ny = transform.Outward({0.0f, mitres[i].y});
    // Dividing by one plus the cosine moves the corner exactly one unit out from both edges,
    // however skewed the sprite. At a right angle the cosine is 0 and the mitre is `nx + ny`. The
    // clamp keeps the divisor at 0.2 or more, so a sharp corner reaches out about 3.16 units at
    // the longest.
    const float cosine = std::max(glm::dot(nx, ny), -0.8f);
    Vertex v = vertices[base + static_cast<std::uint32_t>(i)];
    v.color = WithoutAlpha(v.color);
    v.extrude = (nx + ny) / (1.0f + cosine);
    vertices.push_back(v);
  }
  for (std::uint32_t i = 0; i < 4; ++i) {
    const std::uint32_t next = (i + 1) % 4;
    // A quad from edge i to its faded copy, whose corners sit four places later. The last edge
    // wraps: i = 3 gives 3, 0, 4 and 3, 4, 7.
    indices.insert(indices.end(), {base + i, base + next, base + 4 + next, base + i,
                                   base + 4 + next, base + 4 + i});
  }
}

void Renderer::State::AppendTriangles(const Item& item) {
  const auto base = static_cast<std::uint32_t>(vertices.size());
  const bool tinted = item.tint != kWhite;
  for (std::uint32_t i = 0; i < item.vertexCount; ++i) {
    Vertex v = scratchVertices[item.firstVertex + i];
    if (tinted) v.color = PackColor(UnpackColor(v.color) * item.tint);
    vertices.push_back(v);
  }
  for (std::uint32_t i = 0; i < item.indexCount; ++i) {
    // Scratch indices count from the item's own first vertex, so `base` alone rebases them.
    const std::uint32_t index = scratchIndices[item.firstIndex + i];
    if (index < item.vertexCount) indices.push_back(base + index);
  }
}

}  // namespace engine
