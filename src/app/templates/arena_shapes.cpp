/*
 * Builds flat outlines as lists of corner points and turns them into filled meshes. The outline
 * makers run counter-clockwise and, apart from a box given another centre, are centred on the
 * origin, so Scaled can shrink or stretch them in place. Fill hands a single outline to FillAll,
 * which triangulates each outline, joins the results into one mesh and puts the mesh and its
 * renderer on the object.
 */
#include "app/templates/arena_shapes.h"

#include <cmath>

#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/triangulate.h"

namespace app::arena_art {

namespace {
constexpr float kPi = 3.14159265f;
constexpr int kDiscCorners = 32;
constexpr int kRoundCornerSteps = 6;
}  // namespace

Outline Box(glm::vec2 size, glm::vec2 centre) {
  glm::vec2 h = size / 2.0f;
  return {centre + glm::vec2(-h.x, -h.y), centre + glm::vec2(h.x, -h.y),
          centre + glm::vec2(h.x, h.y), centre + glm::vec2(-h.x, h.y)};
}

// Corner 0 lies at turnDegrees from the +x axis and the rest follow in equal steps. A triangle of
// radius 0.6 turned by 90 starts at (0, 0.6), so it points up; four corners with no turn start at
// (0.6, 0) and give a diamond.
Outline RegularPolygon(int corners, float radius, float turnDegrees) {
  Outline out;
  for (int i = 0; i < corners; ++i) {
    float a = turnDegrees * kPi / 180 + 2 * kPi * static_cast<float>(i) / corners;
    out.emplace_back(radius * std::cos(a), radius * std::sin(a));
  }
  return out;
}

Outline Disc(float radius) { return RegularPolygon(kDiscCorners, radius); }

// `reach` is measured from the centre but `arm` is a full width: Cross(0.6, 0.3) is 1.2 across
// with arms 0.3 wide. Half of `arm` must stay below `reach`, or the notches vanish.
Outline Cross(float reach, float arm) {
  float r = reach;
  float a = arm / 2;
  return {{-a, -r}, {a, -r}, {a, -a}, {r, -a}, {r, a},   {a, a},
          {a, r},   {-a, r}, {-a, a}, {-r, a}, {-r, -a}, {-a, -a}};
}

Outline RoundedBox(glm::vec2 size, float radius) {
  // The radius must stay below half the shorter side; beyond that `inner` turns negative and the
  // corner arcs cross.
  glm::vec2 inner = size / 2.0f - glm::vec2(radius);
  const glm::vec2 centres[4] = {{inner.x, -inner.y}, inner, {-inner.x, inner.y}, -inner};
  Outline out;
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= kRoundCornerSteps; ++step) {
      // Corner 0 is the lower right and sweeps from -90 to 0 degrees, corner 1 from 0 to 90, and
      // so on. Both ends are included, so each corner gives 7 points and the outline 28; the
      // straight sides are the gaps between arcs.
      float a =
          (static_cast<float>(corner) - 1 + static_cast<float>(step) / kRoundCornerSteps) * kPi / 2;
      out.push_back(centres[corner] + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
  }
  return out;
}

Outline Scaled(Outline outline, glm::vec2 factor) {
  for (glm::vec2& p : outline) p *= factor;
  return outline;
}

engine::MeshRenderer& Fill(engine::GameObject& object, const Outline& outline,
                           std::shared_ptr<engine::Material> material, int layer) {
  return FillAll(object, {outline}, std::move(material), layer);
}

engine::MeshRenderer& FillAll(engine::GameObject& object, const std::vector<Outline>& outlines,
                              std::shared_ptr<engine::Material> material, int layer) {
  std::vector<glm::vec2> vertices;
  std::vector<int> triangles;
  for (const Outline& outline : outlines) {
    // Triangulate numbers each outline from 0, so the base has to be taken before that outline's
    // points are added. With two boxes the second one's indices start at 4.
    int base = static_cast<int>(vertices.size());
    for (int index : engine::Triangulate(outline)) triangles.push_back(base + index);
    vertices.insert(vertices.end(), outline.begin(), outline.end());
  }
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices(std::span<const glm::vec2>(vertices));
  mesh->SetTriangles(triangles);
  object.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.SetSharedMaterial(std::move(material));
  renderer.SetSortingLayer(layer);
  return renderer;
}

}  // namespace app::arena_art
