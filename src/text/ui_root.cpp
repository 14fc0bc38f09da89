/*
 * Looks the root up by name on each call, then climbs the object's parents, comparing addresses.
 */
#include "text/ui_root.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

bool IsUnderUiRoot(const engine::GameObject& object) {
  const engine::GameObject* root = object.GetWorld().Find(kUiRootName);
  if (root == nullptr) return false;
  for (const engine::GameObject* at = &object; at != nullptr; at = at->Parent()) {
    if (at == root) return true;
  }
  return false;
}
