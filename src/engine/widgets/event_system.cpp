/*
 * Turns touches and the wheel into events on the widgets under them. Each finger has a Pointer
 * from its first touch until it lifts or is cancelled, which remembers what was pressed, what may
 * be dragged and what is hovered. Press chooses those targets, Move may turn the press into a
 * drag, and Release ends both and decides on the click. Targets are held as handles and read again
 * before use, as a handler may destroy them.
 */
#include "engine/widgets/event_system.h"

#include <glm/glm.hpp>

#include <algorithm>

#include "engine/scene/service_store.h"
#include "engine/widgets/canvas.h"

namespace engine::ui {

namespace {
struct EventSystemSlot {
  Handle<EventSystem> current;
};
}  // namespace

EventSystem* EventSystem::Current() {
  if (!HasServices()) return nullptr;
  return Services().Get<EventSystemSlot>().current.Get();
}

// The system enabled last is the current one.
void EventSystem::OnEnable() { Services().Get<EventSystemSlot>().current = this; }

void EventSystem::OnDisable() {
  auto& slot = Services().Get<EventSystemSlot>();
  // Another system may have taken the slot since; that one stays.
  if (slot.current.Get() == this) slot.current = nullptr;
}

GameObject* EventSystem::Raycast(glm::vec2 screen) const {
  // A copy, so that sorting leaves the registry in the order the canvases were enabled.
  auto canvases = Services().Get<CanvasRegistry>().canvases;
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  // From the highest sorting order down; among equals, the canvas enabled last is tried first.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    if (Graphic* hit = (*it)->Raycast(screen)) return &hit->Object();
  }
  return nullptr;
}

bool EventSystem::IsPointerOverWidget(int fingerId) const {
  auto found = pointers_.find(fingerId);
  return found != pointers_.end() && !found->second.hovered.empty();
}

float EventSystem::DragThresholdPixels() const {
  auto& canvases = Services().Get<CanvasRegistry>().canvases;
  // The threshold is set in canvas units, so at twice the scale a finger must travel twice the
  // pixels.
  float scale = canvases.empty() ? 1.0f : canvases.front()->ScaleFactor();
  return kDragThresholdUnits * scale;
}

void EventSystem::ProcessInput(const Input& input) {
  for (const Touch& touch : input.Touches()) {
    Pointer& pointer = pointers_[touch.fingerId];
    pointer.data.pointerId = touch.fingerId;
    pointer.data.position = touch.position;
    pointer.data.delta = touch.deltaPosition;
    GameObject* hit = Raycast(touch.position);
    switch (touch.phase) {
      case TouchPhase::Began:
        Press(pointer, hit);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        Move(pointer, hit);
        break;
      case TouchPhase::Ended:
        // The last stretch counts as movement first, so a quick flick can still become a drag and
        // lose its click.
        Move(pointer, hit);
        Release(pointer, hit, false);
        pointers_.erase(touch.fingerId);
        break;
      case TouchPhase::Canceled:
        Release(pointer, hit, true);
        pointers_.erase(touch.fingerId);
        break;
    }
  }
  Wheel(input);
}

void EventSystem::Press(Pointer& pointer, GameObject* hit) {
  PointerEventData& data = pointer.data;
  data.pressPosition = data.position;
  data.dragging = false;
  data.eligibleForClick = true;
  data.delta = glm::vec2(0);
  Hover(pointer, hit);
  GameObject* press = ExecuteHierarchy<PointerDownHandler>(
      hit, [&](PointerDownHandler& handler) { handler.OnPointerDown(data); });
  data.clickTarget = FindHandler<PointerClickHandler>(hit);
  // A widget that takes clicks but not presses still counts as pressed, and so becomes selected.
  if (!press) press = data.clickTarget.Get();
  data.pointerPress = press;
  selected_ = press;
  // Found apart from the press target: a finger on a button inside a list can press the one and
  // drag the other.
  GameObject* drag = FindHandler<DragHandler>(hit);
  data.pointerDrag = drag;
  Execute<InitializePotentialDragHandler>(drag, [&](InitializePotentialDragHandler& handler) {
    handler.OnInitializePotentialDrag(data);
  });
}

void EventSystem::Move(Pointer& pointer, GameObject* hit) {
  PointerEventData& data = pointer.data;
  Hover(pointer, hit);
  GameObject* drag = data.pointerDrag.Get();
  if (!drag) return;
  // Measured from where the finger went down, so slow movement adds up over frames.
  if (!data.dragging && glm::length(data.position - data.pressPosition) >= DragThresholdPixels()) {
    Execute<BeginDragHandler>(drag, [&](BeginDragHandler& handler) { handler.OnBeginDrag(data); });
    data.dragging = true;
    // The finger is moving the list now, not pressing what it went down on.
    if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
      Execute<PointerUpHandler>(press,
                                [&](PointerUpHandler& handler) { handler.OnPointerUp(data); });
      // Forgotten here so that Release does not send a second OnPointerUp. When the pressed object
      // is also the dragged one, it hears it on release instead.
      data.pointerPress = nullptr;
    }
    data.eligibleForClick = false;
  }
  // A finger held still during a drag sends no OnDrag.
  if (data.dragging && data.delta != glm::vec2(0)) {
    Execute<DragHandler>(drag, [&](DragHandler& handler) { handler.OnDrag(data); });
  }
}

void EventSystem::Release(Pointer& pointer, GameObject* hit, bool cancelled) {
  PointerEventData& data = pointer.data;
  if (GameObject* press = data.pointerPress.Get()) {
    Execute<PointerUpHandler>(press, [&](PointerUpHandler& handler) { handler.OnPointerUp(data); });
  }
  GameObject* clickTarget = data.clickTarget.Get();
  // The finger may come up over a different child, as long as the search from there leads to the
  // same click handler. A cancelled touch never clicks, but its press and drag still end.
  if (!cancelled && data.eligibleForClick && clickTarget &&
      FindHandler<PointerClickHandler>(hit) == clickTarget) {
    Execute<PointerClickHandler>(
        clickTarget, [&](PointerClickHandler& handler) { handler.OnPointerClick(data); });
  }
  if (data.dragging) {
    Execute<EndDragHandler>(data.pointerDrag.Get(),
                            [&](EndDragHandler& handler) { handler.OnEndDrag(data); });
  }
  data.dragging = false;
  data.pointerPress = nullptr;
  Hover(pointer, nullptr);  // a lifted finger is over nothing
}

void EventSystem::Hover(Pointer& pointer, GameObject* hit) {
  std::vector<Handle<GameObject>> now;
  // The hit object and all its ancestors count as hovered.
  for (GameObject* at = hit; at; at = at->Parent()) now.emplace_back(at);
  if (now == pointer.hovered) return;
  auto contains = [](const std::vector<Handle<GameObject>>& list, const Handle<GameObject>& h) {
    return std::find(list.begin(), list.end(), h) != list.end();
  };
  std::vector<Handle<GameObject>> before = std::move(pointer.hovered);
  // Stored before the exit handlers run, so IsPointerOverWidget already gives the new answer
  // inside them.
  pointer.hovered = now;
  for (auto& object : before) {
    // Going from a button's label to its icon, only the label hears the exit; the button is in
    // both lists.
    if (contains(now, object)) continue;
    Execute<PointerExitHandler>(
        object.Get(), [&](PointerExitHandler& handler) { handler.OnPointerExit(pointer.data); });
  }
}

void EventSystem::Wheel(const Input& input) {
  if (input.WheelDelta() == 0) return;
  PointerEventData data;
  // The wheel belongs to no finger, so it uses -1 and leaves pointers_ alone.
  data.pointerId = -1;
  data.position = input.PointerPosition();
  data.scrollDelta = glm::vec2(0, input.WheelDelta());
  ExecuteHierarchy<ScrollHandler>(Raycast(data.position),
                                  [&](ScrollHandler& handler) { handler.OnScroll(data); });
}

}  // namespace engine::ui
