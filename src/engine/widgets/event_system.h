// Turns the fingers and the wheel into widget events, once a frame before the game's
// own steps. A touch goes to the topmost widget under it across the canvases. A
// press that starts to move past the drag threshold becomes a drag of the nearest
// drag handler above it (a scroll view), and the press is cancelled: its object hears
// pointer up and no click, so dragging over a tile scrolls the list. A click is sent
// only when the finger comes up over the same click handler it went down on.
#pragma once

#include <map>
#include <vector>

#include "engine/platform/input.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer_events.h"

namespace engine::ui {

class EventSystem : public Component {
 public:
  // A finger must move this far (canvas units) before a press becomes a drag.
  static constexpr float kDragThresholdUnits = 10.0f;

  // The enabled event system, or none.
  static EventSystem* Current();

  // Handles this frame's touches and wheel; the frame step calls it with the engine's input.
  void ProcessInput(const Input& input);

  // The topmost object under a screen point that takes touches, or none.
  GameObject* Raycast(glm::vec2 screen) const;
  // The object last pressed (an input field keeps its focus while it is this).
  GameObject* Selected() const { return selected_.Get(); }
  void SetSelected(GameObject* object) { selected_ = object; }
  bool IsPointerOverWidget(int fingerId) const;

  int Order() const override { return kEventSystemOrder; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { ProcessInput(Input::Current()); }

 private:
  static constexpr int kEventSystemOrder = -100;  // before the game's own steps
  struct Pointer {
    PointerEventData data;
    std::vector<Handle<GameObject>> hovered;  // the hit object and all above it
  };
  void Press(Pointer& pointer, GameObject* hit);
  void Move(Pointer& pointer, GameObject* hit);
  void Release(Pointer& pointer, GameObject* hit, bool cancelled);
  void Hover(Pointer& pointer, GameObject* hit);
  void Wheel(const Input& input);
  float DragThresholdPixels() const;

  std::map<int, Pointer> pointers_;
  Handle<GameObject> selected_;
};

}  // namespace engine::ui
