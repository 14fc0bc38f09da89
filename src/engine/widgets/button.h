// A button: it calls its click listeners when a finger goes down and comes up over
// it while it is interactable. How it feels when pressed (squash, pulse, recolour)
// is up to components beside it, which hear the pointer events themselves.
#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/ui_event.h"

namespace engine::ui {

class Button : public Component, public PointerClickHandler {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Its own switch and every canvas group above it allow it.
  bool IsInteractable() const;

  UIEvent<>& OnClick() { return onClick_; }
  void OnPointerClick(PointerEventData& data) override;

 private:
  bool interactable_ = true;
  UIEvent<> onClick_;
};

}  // namespace engine::ui
