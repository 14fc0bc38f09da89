/*
 * Passes a click to the listeners only while the button is live and its groups allow it.
 */
#include "engine/widgets/button.h"

#include "engine/widgets/canvas_group.h"

namespace engine::ui {

bool Button::IsInteractable() const { return interactable_ && GroupStateOf(Object()).interactable; }

void Button::OnPointerClick(PointerEventData& /*data*/) {
  if (IsActiveAndEnabled() && IsInteractable()) onClick_.Invoke();
}

}  // namespace engine::ui
