// The flat shapes the arenas are drawn with: outlines of discs, boxes, regular
// polygons, crosses and rounded boxes, and filled meshes of them.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace app::arena_art {

using Outline = std::vector<glm::vec2>;

Outline Box(glm::vec2 size, glm::vec2 centre = {0, 0});
Outline RegularPolygon(int corners, float radius, float turnDegrees = 0);
Outline Disc(float radius);
Outline Cross(float reach, float arm);
// A box whose corners are rounded by `radius`, all in the same units.
Outline RoundedBox(glm::vec2 size, float radius);
// Scales every point by `factor` on each axis.
Outline Scaled(Outline outline, glm::vec2 factor);

// A filled mesh of `outline` on `object`, drawn on `layer`.
engine::MeshRenderer& Fill(engine::GameObject& object, const Outline& outline,
                           std::shared_ptr<engine::Material> material, int layer);
// Several outlines in one mesh, like the teeth of a row of spikes.
engine::MeshRenderer& FillAll(engine::GameObject& object, const std::vector<Outline>& outlines,
                              std::shared_ptr<engine::Material> material, int layer);

}  // namespace app::arena_art
