/*
 * Every change of the value ends in Set, which limits and rounds it, stretches the fill and then
 * tells the listeners. Follow turns a press or drag into a fraction of the track's width, which
 * SetNormalizedValue maps onto the range.
 */
#include "engine/widgets/slider.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/widgets/canvas_group.h"

namespace engine::ui {

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  // The old value may lie outside the new range; setting it again pulls it in and announces it if
  // it moved.
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

void Slider::SetFillRect(RectTransform* fill) {
  fill_ = fill;
  UpdateVisuals();
}

float Slider::NormalizedValue() const {
  if (max_ == min_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(min_ + (max_ - min_) * normalized); }

void Slider::Set(float value, bool notify) {
  // std::clamp needs its limits in order, while the range may run backwards: from 10 to 0, the
  // left end means 10.
  float low = std::min(min_, max_), high = std::max(min_, max_);
  value = std::clamp(value, low, high);
  if (wholeNumbers_) value = std::round(value);
  bool changed = value != value_;
  value_ = value;
  // Done even for an unchanged value, because a new range moves the fill too.
  UpdateVisuals();
  if (changed && notify) onValueChanged_.Invoke(value_);
}

void Slider::Follow(const PointerEventData& data) {
  if (!interactable_ || !GroupStateOf(Object()).interactable) return;
  // Along the fill's parent (the track), else along the slider itself.
  RectTransform* track = fill_ ? fill_->ParentRect() : nullptr;
  if (!track) track = Object().GetComponent<RectTransform>();
  if (!track) return;
  UIRect rect = track->Rect();
  glm::vec2 local = track->ScreenToLocal(data.position);
  float span = rect.Size().x;
  if (span <= 0) return;
  SetNormalizedValue(std::clamp((local.x - rect.min.x) / span, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
  if (RectTransform* fill = fill_.Get()) fill->SetAnchors({0, 0}, {NormalizedValue(), 1});
}

}  // namespace engine::ui
