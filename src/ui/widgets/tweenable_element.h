// An animated UI element: up to three tweeners (position, scale, alpha) that play
// forward when the element becomes active and in reverse when its screen closes.
// Screen-transition runs read screenBackDirection, which the screen framework sets:
// going forward, the contents of both screens expand outward; going back, they
// contract.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "ui/widgets/ui_tweener.h"

namespace engine::ui {
class RectTransform;
}

class TweenableElement : public engine::Component {
 public:
  using TweenFinishedCallback = std::function<void()>;

  // True while the player navigates back; written by the screen framework only.
  static bool& screenBackDirection();

  engine::Handle<engine::ui::RectTransform> target;  // the element's own when unset
  bool playOnEnable = true;
  bool playOnScreenTransition = true;
  bool disableWhenFinished = false;
  float delay = 0;
  UITweener_Position tweenPosition;
  UITweener_Scale tweenScale;
  UITweener_CanvasGroup tweenCanvasGroup;
  TweenFinishedCallback finishCallback;

  void BeginTween(bool reverse);
  void StopTween();
  void RefreshUsedTweens();
  bool IsTweening() const { return isTweening_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  std::vector<UITweener*> tweens_;
  bool isTweening_ = false;
};
