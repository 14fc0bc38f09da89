// A slider: a value between a minimum and a maximum, optionally whole numbers, set by
// pressing or dragging from left to right along its rectangle. It stretches its fill
// to the value and announces every change of value.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/ui_event.h"

namespace engine::ui {

class Slider : public Component, public PointerDownHandler, public DragHandler {
 public:
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  void SetRange(float min, float max);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  float Value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  // Stretched from the left to the value.
  void SetFillRect(RectTransform* fill);
  UIEvent<float>& OnValueChanged() { return onValueChanged_; }

  void OnPointerDown(PointerEventData& data) override { Follow(data); }
  void OnDrag(PointerEventData& data) override { Follow(data); }

 protected:
  void Awake() override { UpdateVisuals(); }

 private:
  void Set(float value, bool notify);
  void Follow(const PointerEventData& data);
  void UpdateVisuals();

  float min_ = 0;
  float max_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  bool interactable_ = true;
  Handle<RectTransform> fill_;
  UIEvent<float> onValueChanged_;
};

}  // namespace engine::ui
