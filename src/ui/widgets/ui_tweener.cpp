/*
 * Runs the clock of a tween and leaves the drawing to its subclasses. Init picks the curve, Begin
 * sets direction, duration and delay and zeroes both timers, and Step puts the eased progress in
 * curveEval_ before it calls UpdateTween.
 */
#include "ui/widgets/ui_tweener.h"

#include "content/sheet_curves.h"
#include "core/data.h"
#include "core/timers.h"
#include "engine/widgets/rect_transform.h"

namespace {

constexpr int kInitialOnlyStarts = 3;
constexpr float kReverseDelayShare = 0.2f;  // exits wait a fifth of the entry delay

}  // namespace

void UITweener::Init(engine::ui::RectTransform* target) {
  target_ = engine::Handle<engine::ui::RectTransform>(target);
  curve_ = nullptr;
  if (const DAnimationCurve* row = Data::Curves().Item(animationCurveID)) {
    curve_ = row->GetCurve(animationCurveName);
  }
}

void UITweener::Begin(float delay, bool reverse) {
  if (isInitialOnly) {
    // Refused from the fourth start on; the overriding Begin methods read isActive_ to leave the
    // element alone.
    if (activations_ >= kInitialOnlyStarts) {
      isActive_ = false;
      return;
    }
    ++activations_;
    isActive_ = true;
  }
  isReverse_ = reverse != flipReverse;
  const DAnimationCurve* row = Data::Curves().Item(animationCurveID);
  duration_ = row ? (isReverse_ ? row->outDuration : row->inDuration) : 0;
  delay_ = isReverse_ ? delay * kReverseDelayShare : delay;
  isTweening_ = true;
  beginTime_ = Timers::GameTime();
  delayTimer_ = 0;
  timer_ = 0;
}

void UITweener::Stop(bool doReset) {
  isTweening_ = false;
  if (doReset) ResetTween();
}

void UITweener::Step() {
  // Strictly greater, so even a zero delay spends one Step waiting.
  if (isTweening_ && delayTimer_ > delay_) {
    if (timer_ < duration_ || loops) {
      float progress = duration_ > 0 ? timer_ / duration_ : 1;
      curveEval_ = curve_ ? curve_->Evaluate(progress) : progress;
      UpdateTween();
    } else {
      // Forced to 1, since the last timed step usually falls short of the full duration.
      curveEval_ = 1;
      UpdateTween();
      Stop(false);
    }
    timer_ += Timers::UIDT();
  }
  delayTimer_ += Timers::UIDT();
}
