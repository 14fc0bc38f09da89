// A button that glides and grows into place each time it is enabled, squashes when
// pressed, may pulse while idle and fades in and out; and three variants that drive a
// fill image: one that fills after it appears, a countdown with a timeout, and the
// mode tile's fill that confirms a release. Glides and delays follow game time, so
// they stand still while the game is paused; fades and fills follow the UI clock.
#pragma once

#include <glm/vec2.hpp>

#include <functional>

#include "engine/scene/handle.h"
#include "ui/widgets/ui_button.h"

namespace engine::ui {
class RectTransform;
class CanvasGroup;
class Image;
}  // namespace engine::ui

class ShrinkButton : public UIButton {
 public:
  engine::Handle<engine::ui::RectTransform> targetTransform;  // moves, scales and fades
  bool tweenOnEnable = false;
  float enabledScale = 1;
  float enabledScaleSpeed = 10;
  glm::vec2 enabledOffset{0};
  float enabledMoveSpeed = 1;
  float enabledTweenDelay = 0;  // game seconds
  bool doFadeIn = false;
  float fadeInRate = 2;
  float fadeOutRate = 4;
  float pressedScale = 0.75f;
  float scaleSpeed = 5;
  bool doPulse = false;
  float length = 0.1f;     // pulse height
  float amplitude = 0.5f;  // pulse speed

  void OnPointerDown() override;
  void BeginTweenOut();
  bool TweeningIn() const { return tweeningIn_; }
  bool TweeningOut() const { return tweeningOut_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  bool Entrance(engine::ui::RectTransform& target);
  bool Exit(engine::ui::RectTransform& target);
  void Idle(engine::ui::RectTransform& target);
  void Fade();
  bool DelayPassed() const;

  glm::vec2 startPos_{0};
  float scaleVelocity_ = 0;
  glm::vec2 moveVelocity_{0};
  bool tweeningIn_ = true;
  bool tweeningOut_ = false;
  float enableTime_ = 0;
  engine::Handle<engine::ui::CanvasGroup> targetCG_;
};

class FillShrinkButton : public ShrinkButton {
 public:
  engine::Handle<engine::ui::Image> targetImage;
  float fillRate = 1;  // per UI second

 protected:
  void OnEnable() override;
  void Update() override;
};

class TimerButton : public ShrinkButton {
 public:
  using TimeoutCallback = std::function<void()>;
  engine::Handle<engine::ui::Image> fillImage;
  float countDownTime = 5;  // game seconds
  TimeoutCallback timeoutCallback;

  void StopTimer();
  bool Filling() const { return filling_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float startTime_ = 0;
  bool filling_ = true;
};

class ModeSelectButton : public ShrinkButton {
 public:
  engine::Handle<engine::ui::Image> fillImage;
  float fillSpeed = 5;  // per UI second

  void OnPointerUp() override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  bool clicked_ = false;
};
