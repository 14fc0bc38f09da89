// What the event system tells widgets about a finger (or the mouse wheel), and the
// handler interfaces a component implements to hear it. An event goes to the object
// that was hit, or to the nearest object above it that handles that kind of event,
// and there to every live handler on that object.
#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

namespace engine::ui {

struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0};       // screen pixels from the top left
  glm::vec2 delta{0};          // since the last frame
  glm::vec2 pressPosition{0};  // where the finger went down
  glm::vec2 scrollDelta{0};    // wheel lines; y positive away from the player
  bool dragging = false;
  bool eligibleForClick = false;
  Handle<GameObject> pointerPress;  // took the press (pointer down or click handler)
  Handle<GameObject> pointerDrag;   // takes the drag, once it starts
  Handle<GameObject> clickTarget;   // the click handler under the press
};

struct PointerDownHandler {
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct PointerUpHandler {
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct PointerClickHandler {
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct PointerExitHandler {
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct InitializePotentialDragHandler {
  virtual ~InitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
struct BeginDragHandler {
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct DragHandler {
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
struct EndDragHandler {
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
struct ScrollHandler {
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};

// Whether a live component on `object` handles events of kind H.
template <typename H>
bool Handles(const GameObject& object) {
  for (auto& component : object.Components()) {
    if (component->IsActiveAndEnabled() && dynamic_cast<H*>(component.get())) return true;
  }
  return false;
}

// The object at or above `start` that handles H, or none.
template <typename H>
GameObject* FindHandler(GameObject* start) {
  for (GameObject* at = start; at; at = at->Parent()) {
    if (!at->Destroyed() && Handles<H>(*at)) return at;
  }
  return nullptr;
}

// Calls `call` on every live H of `target`; false when it has none.
template <typename H, typename Call>
bool Execute(GameObject* target, Call&& call) {
  if (!target || target->Destroyed()) return false;
  bool any = false;
  // A handler may add components; walk by index over what was there.
  std::size_t count = target->Components().size();
  for (std::size_t i = 0; i < count && i < target->Components().size(); ++i) {
    Component* component = target->Components()[i].get();
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<H*>(component)) {
      call(*handler);
      any = true;
    }
  }
  return any;
}

// Sends H to the nearest object at or above `start` that handles it; returns that object.
template <typename H, typename Call>
GameObject* ExecuteHierarchy(GameObject* start, Call&& call) {
  GameObject* target = FindHandler<H>(start);
  Execute<H>(target, call);
  return target;
}

}  // namespace engine::ui
