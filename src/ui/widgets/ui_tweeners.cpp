// The three kinds of tweener: alpha, position and scale.
#include <utility>

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/rect_transform.h"
#include "ui/framework/ui_screen_base.h"
#include "ui/widgets/tweenable_element.h"
#include "ui/widgets/ui_tweener.h"

namespace {

// Screen contents start (or end) a tenth of their distance from the screen's centre
// away from their place.
constexpr float kScreenOffsetShare = 0.1f;

// Start value and change of a run, from the resting value p and the change o.
template <typename T>
std::pair<T, T> RunFrom(T p, T o, bool screenTransition, bool reverse) {
  // In a screen transition p is where an entry ends and an exit starts. With p 100 and o 30 an
  // entry runs from 70 to 100 and an exit from 100 to 130; going back flips the sign, which gives
  // 130 to 100 and 100 to 70.
  if (screenTransition) {
    bool back = TweenableElement::screenBackDirection();
    T towards = back ? -o : o;
    return reverse ? std::pair{p, towards} : std::pair{p - towards, towards};
  }
  return reverse ? std::pair{p - o, o} : std::pair{p, o};
}

}  // namespace

void UITweener_CanvasGroup::Init(engine::ui::RectTransform* target) {
  UITweener::Init(target);
  auto* group = target ? target->Object().GetComponent<engine::ui::CanvasGroup>() : nullptr;
  canvasGroup_ = engine::Handle<engine::ui::CanvasGroup>(group);
  if (!group && target) {
    engine::LogWarning("{} does not have a canvas group attached for tweening!",
                       target->Object().Name());
  }
}

void UITweener_CanvasGroup::Begin(float delay, bool reverse) {
  // Without a group no run starts, so IsTweening stays false.
  if (!canvasGroup_) return;
  UITweener::Begin(delay, reverse);
  if (isActive_) canvasGroup_->SetAlpha(reverse ? alphaTo : alphaFrom);
}

void UITweener_CanvasGroup::UpdateTween() {
  engine::ui::CanvasGroup* group = canvasGroup_.Get();
  if (!group) return;
  float from = isReverse_ ? alphaTo : alphaFrom;
  float to = isReverse_ ? alphaFrom : alphaTo;
  // With the default alphas, a reverse run at curveEval_ 0.25 gives 1 + (0 - 1) * 0.25 = 0.75.
  group->SetAlpha(from + (to - from) * curveEval_);
}

void UITweener_Position::Init(engine::ui::RectTransform* target) {
  UITweener::Init(target);
  if (target) originalPosition_ = target->AnchoredPosition();
}

void UITweener_Position::Begin(float delay, bool reverse) {
  UITweener::Begin(delay, reverse);
  if (!isActive_) return;
  engine::ui::RectTransform* target = Target();
  // Measured on the first run that finds a screen; until then the flag stays unset and the next
  // Begin tries again.
  if (isScreenTransition && !autoOffsetCalculated_) {
    auto* screen = target ? target->Object().GetComponentInParent<UIScreenBase>() : nullptr;
    if (!target || !screen) {
      // Nothing to measure from: the element holds still for the run.
      tweenPos_ = target ? target->AnchoredPosition() : glm::vec2(0);
      tweenOffset_ = glm::vec2(0);
      if (target) target->SetAnchoredPosition(tweenPos_);
      return;
    }
    // Read before the element is moved to its start, or the shifted place would become the resting
    // one. A point at (300, -200) in the screen's space gives an offset of (30, -20).
    originalPosition_ = target->AnchoredPosition();
    glm::vec2 world = glm::vec2(target->GetTransform().Position());
    offset = kScreenOffsetShare * screen->GetTransform().InverseTransformPoint(world);
    autoOffsetCalculated_ = true;
  }
  std::tie(tweenPos_, tweenOffset_) =
      RunFrom(originalPosition_, offset, isScreenTransition, reverse);
  // Placed at once, because Step does not call UpdateTween during the delay and the element would
  // wait at its old place.
  if (target) target->SetAnchoredPosition(tweenPos_);
}

void UITweener_Position::UpdateTween() {
  if (auto* target = Target()) target->SetAnchoredPosition(tweenPos_ + tweenOffset_ * curveEval_);
}

void UITweener_Position::ResetTween() {
  if (!initialised) return;
  if (auto* target = Target()) target->SetAnchoredPosition(originalPosition_);
}

void UITweener_Scale::Init(engine::ui::RectTransform* target) {
  UITweener::Init(target);
  // RunFrom takes its first argument as the resting value, so the resting scale has to sit in
  // scaleFrom. The defaults 2 and 1 become 1 and 2 with an offset of 1: an entry grows from 0 to
  // 1, or shrinks from 2 to 1 when going back.
  if (isScreenTransition) std::swap(scaleFrom, scaleTo);
  scaleOffset_ = scaleTo - scaleFrom;
}

void UITweener_Scale::Begin(float delay, bool reverse) {
  UITweener::Begin(delay, reverse);
  if (!isActive_) return;
  std::tie(tweenScale_, tweenOffset_) =
      RunFrom(scaleFrom, scaleOffset_, isScreenTransition, reverse);
  engine::ui::RectTransform* target = Target();
  if (!target) return;
  // Keeps the scale of an axis that is not tweened; UpdateTween writes this copy back, so that
  // axis holds its value from Begin.
  tempScale_ = target->GetTransform().LocalScale();
  if (scaleX) tempScale_.x = tweenScale_;
  if (scaleY) tempScale_.y = tweenScale_;
  target->GetTransform().SetLocalScale(tempScale_);
}

void UITweener_Scale::UpdateTween() {
  float value = tweenScale_ + tweenOffset_ * curveEval_;
  if (scaleX) tempScale_.x = value;
  if (scaleY) tempScale_.y = value;
  if (auto* target = Target()) target->GetTransform().SetLocalScale(tempScale_);
}
