// One animated property of a UI element: its anchored position, its scale or its
// group's alpha. A run waits out its delay, then follows a named curve of the curves
// table over the row's in duration (forward) or out duration (reverse), on the UI
// clock, so it keeps moving while the game is paused; a run that ends lands exactly
// on its end value. Position and scale runs marked as screen transitions take their
// motion from the way the player navigates.
#pragma once

#include <glm/vec2.hpp>

#include <string>

#include "engine/animation/animation_curve.h"
#include "engine/scene/handle.h"

namespace engine::ui {
class RectTransform;
class CanvasGroup;
}  // namespace engine::ui

class UITweener {
 public:
  virtual ~UITweener() = default;

  bool isUsed = false;
  bool isInitialOnly = false;  // plays on its first three starts only
  bool flipReverse = false;
  std::string animationCurveID = "ButtonTween";
  std::string animationCurveName = "Translate";
  bool loops = false;

  virtual void Init(engine::ui::RectTransform* target);
  virtual void Begin(float delay, bool reverse);
  virtual void Stop(bool doReset);
  // The element's per-frame call.
  void Step();

  bool IsTweening() const { return isTweening_; }
  bool IsActive() const { return isActive_; }
  bool IsReverse() const { return isReverse_; }
  float Duration() const { return duration_; }
  float CurveEval() const { return curveEval_; }

 protected:
  virtual void UpdateTween() {}
  virtual void ResetTween() {}
  engine::ui::RectTransform* Target() const { return target_.Get(); }

  engine::Handle<engine::ui::RectTransform> target_;
  bool initialised = false;  // nothing sets it, so a reset moves nothing
  bool isTweening_ = false;
  bool isReverse_ = false;
  const engine::AnimationCurve* curve_ = nullptr;
  float delay_ = 0;
  float duration_ = 0;
  float beginTime_ = 0;
  float timer_ = 0;
  float curveEval_ = 0;
  float delayTimer_ = 0;
  int activations_ = 0;
  bool isActive_ = true;
};

class UITweener_CanvasGroup : public UITweener {
 public:
  float alphaFrom = 0;
  float alphaTo = 1;

  void Init(engine::ui::RectTransform* target) override;
  void Begin(float delay, bool reverse) override;

 protected:
  void UpdateTween() override;

 private:
  engine::Handle<engine::ui::CanvasGroup> canvasGroup_;
};

class UITweener_Position : public UITweener {
 public:
  glm::vec2 offset{0};
  bool isScreenTransition = true;

  // Again after a layout change: re-reads the resting place and the curve.
  void Init(engine::ui::RectTransform* target) override;
  void Begin(float delay, bool reverse) override;
  glm::vec2 OriginalPosition() const { return originalPosition_; }

 protected:
  void UpdateTween() override;
  void ResetTween() override;

 private:
  glm::vec2 originalPosition_{0};
  bool autoOffsetCalculated_ = false;
  glm::vec2 tweenPos_{0};
  glm::vec2 tweenOffset_{0};
};

class UITweener_Scale : public UITweener {
 public:
  float scaleFrom = 2;
  float scaleTo = 1;
  bool scaleX = true;
  bool scaleY = true;
  bool isScreenTransition = true;

  void Init(engine::ui::RectTransform* target) override;
  void Begin(float delay, bool reverse) override;

 protected:
  void UpdateTween() override;

 private:
  float scaleOffset_ = 0;
  float tweenScale_ = 0;
  float tweenOffset_ = 0;
  glm::vec2 tempScale_{1};
};
