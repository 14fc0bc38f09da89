// Fades and switches off a whole branch of widgets at once: its alpha multiplies
// every graphic below it, and a branch that is not interactable or does not block
// raycasts lets touches through to what lies beneath. Groups nest by multiplying.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace engine::ui {

class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

// What the groups from the canvas down to a widget add up to.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  void Apply(const CanvasGroup& group) {
    alpha *= group.Alpha();
    interactable = interactable && group.Interactable();
    blocksRaycasts = blocksRaycasts && group.BlocksRaycasts();
  }
  // Hidden or switched-off widgets are never hit.
  bool Hittable() const { return alpha > 0 && interactable && blocksRaycasts; }
};

// The groups above and on `object`, enabled ones only.
GroupState GroupStateOf(GameObject& object);

}  // namespace engine::ui
