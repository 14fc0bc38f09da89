/*
 * BeginTween gathers the tweeners marked as used and starts them together, and Update steps them
 * until the last one has finished, then reports the end. The tweener list points into this
 * element's own members, so it is valid only for this instance. The back direction is one flag
 * shared by all elements.
 */
#include "ui/widgets/tweenable_element.h"

#include "engine/scene/game_object.h"
#include "engine/scene/service_store.h"
#include "engine/widgets/rect_transform.h"

namespace {

struct NavigationDirection {
  bool back = false;
};

}  // namespace

bool& TweenableElement::screenBackDirection() {
  return engine::Services().Get<NavigationDirection>().back;
}

void TweenableElement::Awake() {
  if (!target) {
    target = engine::Handle<engine::ui::RectTransform>(
        Object().GetComponent<engine::ui::RectTransform>());
  }
  RefreshUsedTweens();
  // All three are prepared, even unused ones, so that a tweener switched on later can join at the
  // next BeginTween.
  tweenPosition.Init(target.Get());
  tweenScale.Init(target.Get());
  tweenCanvasGroup.Init(target.Get());
}

void TweenableElement::OnEnable() {
  if (playOnEnable) BeginTween(false);
}

void TweenableElement::RefreshUsedTweens() {
  tweens_.clear();
  for (UITweener* tweener :
       {static_cast<UITweener*>(&tweenPosition), static_cast<UITweener*>(&tweenScale),
        static_cast<UITweener*>(&tweenCanvasGroup)}) {
    if (tweener->isUsed) tweens_.push_back(tweener);
  }
}

void TweenableElement::BeginTween(bool reverse) {
  // Runs on the old list, so a tweener that has since been marked unused is stopped too.
  StopTween();
  RefreshUsedTweens();
  // With nothing to play, neither the finish callback nor the disabling happens.
  if (tweens_.empty()) {
    isTweening_ = false;
    return;
  }
  for (UITweener* tweener : tweens_) tweener->Begin(delay, reverse);
  isTweening_ = true;
}

void TweenableElement::StopTween() {
  for (UITweener* tweener : tweens_) tweener->Stop(false);
  isTweening_ = false;
}

void TweenableElement::Update() {
  if (!isTweening_) return;
  bool allDone = true;
  for (UITweener* tweener : tweens_) {
    tweener->Step();
    if (tweener->IsTweening()) allDone = false;
  }
  if (!allDone) return;
  // Cleared before the callback, so a tween the callback starts isn't cancelled by this line.
  isTweening_ = false;
  if (finishCallback) finishCallback();
  if (disableWhenFinished) Object().SetActive(false);
}
