// The ball's face: a blink every few seconds and the win pose, through the
// animator's "Blink" trigger and "Win" flag. The ball derives from it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Animator;
}

class BallAnimation : public engine::Component {
 public:
  // Set by the menu's preview ball: its blinks run on the UI clock.
  bool isInUI = false;

  void PlayWinAnim();
  virtual void Reset();

  float BlinkTimer() const { return blinkTimer_; }

 protected:
  static constexpr float kFirstBlinkMin = 3, kFirstBlinkMax = 5;  // seconds
  static constexpr float kBlinkGapMin = 2, kBlinkGapMax = 10;     // seconds

  void Awake() override;
  void LateUpdate() override;

  engine::Handle<engine::Animator> anim_;
  int blinkHash_ = 0;
  float blinkTimer_ = 0;
  int winHash_ = 0;
};
