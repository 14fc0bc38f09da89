/*
 * Gathers the children in a list of its own first, so the destroying loop doesn't walk a list that
 * may change under it.
 */
#include "gameplay/arenas/arena_helpers.h"

#include <vector>

#include "engine/scene/world.h"

namespace arena {

void DestroyChildren(engine::GameObject* container) {
  if (!container) return;
  std::vector<engine::GameObject*> children;
  for (const auto& child : container->Children()) children.push_back(child.get());
  for (engine::GameObject* child : children) container->GetWorld().Destroy(*child);
}

}  // namespace arena
