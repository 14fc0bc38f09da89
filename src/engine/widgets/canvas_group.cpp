/*
 * Folds the enabled groups from an object up to its root; the order of folding does not affect the
 * switches.
 */
#include "engine/widgets/canvas_group.h"

#include "engine/scene/game_object.h"

namespace engine::ui {

GroupState GroupStateOf(GameObject& object) {
  GroupState state;
  for (GameObject* at = &object; at; at = at->Parent()) {
    if (auto* group = at->GetComponent<CanvasGroup>(); group && group->Enabled()) {
      state.Apply(*group);
    }
  }
  return state;
}

}  // namespace engine::ui
