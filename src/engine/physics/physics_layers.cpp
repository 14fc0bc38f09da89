/*
 * Translates between layer names and layer numbers through one fixed table. A layer's number is
 * its position there and also its bit in the collision masks, so reordering the names changes
 * both.
 */
#include "engine/physics/physics_layers.h"

#include <array>

namespace engine {
namespace {

// Index = layer number. The game's levels and arenas speak of these names.
constexpr std::array<std::string_view, 11> kLayerNames = {
    "Default",    "PlayerLine", "Wall",   "BouncyWall", "SmashyWall", "Checkpoint",
    "Finishline", "Pickup",     "Player", "Obstacle",   "CameraZone",
};
static_assert(kLayerNames.size() <= PhysicsLayers::kMaxLayers);

}  // namespace

// The match is exact, including upper and lower case.
int PhysicsLayers::ByName(std::string_view name) {
  for (std::size_t i = 0; i < kLayerNames.size(); ++i) {
    if (kLayerNames[i] == name) return static_cast<int>(i);
  }
  return -1;
}

std::string_view PhysicsLayers::Name(int layer) {
  if (layer < 0 || layer >= Count()) return {};
  return kLayerNames[static_cast<std::size_t>(layer)];
}

int PhysicsLayers::Count() { return static_cast<int>(kLayerNames.size()); }

}  // namespace engine
