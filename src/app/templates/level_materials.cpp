/*
 * Gives every caller the same shared pointer, held in a slot of the engine's service store, so one
 * repaint reaches all users.
 */
#include "app/templates/level_materials.h"

#include "engine/graphics/material.h"
#include "engine/scene/service_store.h"

namespace app {

namespace {
struct Slot {
  std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();
};
}  // namespace

const std::shared_ptr<engine::Material>& ObstacleInnerMaterial() {
  return engine::Services().Get<Slot>().material;
}

}  // namespace app
