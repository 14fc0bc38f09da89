/*
 * Counts one timer down to the next blink, fires the trigger when it runs out and draws a new
 * random gap. The win pose is a flag that holds until Reset clears it.
 */
#include "gameplay/ball/ball_animation.h"

#include "core/timers.h"
#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/random.h"

void BallAnimation::Awake() {
  anim_ = Object().GetComponent<engine::Animator>();
  blinkHash_ = engine::Animator::StringToHash("Blink");
  winHash_ = engine::Animator::StringToHash("Win");
  blinkTimer_ = engine::Random::Range(kFirstBlinkMin, kFirstBlinkMax);
}

void BallAnimation::PlayWinAnim() {
  if (auto* animator = anim_.Get()) animator->SetBool(winHash_, true);
}

void BallAnimation::Reset() {
  if (auto* animator = anim_.Get()) animator->SetBool(winHash_, false);
}

void BallAnimation::LateUpdate() {
  blinkTimer_ -= isInUI ? Timers::UIDT() : Timers::GameDT();
  if (blinkTimer_ > 0) return;
  // Adding to the overshoot keeps the rhythm on late frames: at -0.02, a gap of 4 leaves 3.98.
  blinkTimer_ += engine::Random::Range(kBlinkGapMin, kBlinkGapMax);
  if (auto* animator = anim_.Get()) animator->SetTrigger(blinkHash_);
}
