/*
 * ShrinkButton is a small state machine: OnEnable puts the target at its starting offset and
 * scale, and each Update then runs one of Entrance, Exit or Idle, followed by Fade unless that
 * step ended the frame. The variants call the base method first in each override and then move
 * their own fill, which therefore runs whatever state the base is in. Awake must come before
 * OnEnable, because the resting position it records is what the offsets are added to.
 */
#include "ui/widgets/shrink_button.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "core/timers.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/smooth_damp.h"

namespace {

constexpr float kSnapDistance = 0.01f;

// The triangle wave that rises from 0 to `length` and falls back, period 2 x length.
float PingPong(float t, float length) {
  // A zero length would make the fmod below return NaN, which would end up in the button's scale.
  if (length <= 0) return 0;
  float phase = std::fmod(t, 2 * length);
  return length - std::fabs(phase - length);
}

glm::vec2 SmoothDamp2(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float time) {
  float delta = engine::Time::Delta();
  return {engine::ui::SmoothDamp(current.x, target.x, velocity.x, time, delta),
          engine::ui::SmoothDamp(current.y, target.y, velocity.y, time, delta)};
}

void MoveFill(engine::ui::Image* image, float step) {
  if (image && image->FillAmount() < 1) image->SetFillAmount(image->FillAmount() + step);
}

}  // namespace

void ShrinkButton::Awake() {
  UIButton::Awake();
  if (auto* target = targetTransform.Get()) {
    targetCG_ = engine::Handle<engine::ui::CanvasGroup>(
        target->Object().GetComponent<engine::ui::CanvasGroup>());
    // Taken before OnEnable shifts the target; read later, the offset would become part of the
    // resting place.
    startPos_ = target->AnchoredPosition();
  }
}

void ShrinkButton::OnEnable() {
  tweeningOut_ = false;
  if (auto* target = targetTransform.Get()) {
    target->SetAnchoredPosition(startPos_ + enabledOffset);
    target->GetTransform().SetLocalScale(glm::vec2(enabledScale));
  }
  if (!tweenOnEnable) {
    tweeningIn_ = false;
    return;
  }
  tweeningIn_ = true;
  enableTime_ = Timers::GameTime();
  // Presses are refused until Entrance has snapped into place and switches this back on.
  if (button_) button_->SetInteractable(false);
  if (doFadeIn && targetCG_) targetCG_->SetAlpha(0);
}

void ShrinkButton::OnPointerDown() {
  // A refused press doesn't squash the button either, so a press during the entrance can't disturb
  // its scale.
  if (!button_ || !button_->Interactable()) return;
  UIButton::OnPointerDown();
  if (auto* target = targetTransform.Get()) {
    target->GetTransform().SetLocalScale(glm::vec2(pressedScale));
  }
}

void ShrinkButton::BeginTweenOut() {
  // Restarts the delay, so enabledTweenDelay holds back the exit as well as the entrance.
  enableTime_ = Timers::GameTime();
  tweeningOut_ = true;
}

bool ShrinkButton::DelayPassed() const {
  return Timers::GameTime() - enableTime_ >= enabledTweenDelay;
}

void ShrinkButton::Update() {
  engine::ui::RectTransform* target = targetTransform.Get();
  if (!target) return;
  // The entrance is tested first, so an exit asked for while it runs starts only after the snap.
  // The exit state then lasts until the next OnEnable.
  if (tweeningIn_) {
    if (!Entrance(*target)) return;
  } else if (tweeningOut_) {
    if (!Exit(*target)) return;
  } else {
    Idle(*target);
  }
  Fade();
}

// False when the frame's work ends here (still waiting, or just snapped into place).
bool ShrinkButton::Entrance(engine::ui::RectTransform& target) {
  // Waiting also skips Fade, so a button that starts at alpha 0 stays invisible through the delay.
  if (!DelayPassed()) return false;
  engine::Transform& transform = target.GetTransform();
  glm::vec2 position = target.AnchoredPosition();
  glm::vec2 scale = transform.LocalScale();
  // Both position and scale must have arrived. Damping only approaches its goal, so the last
  // hundredth is closed by setting the exact values.
  if (glm::distance(position, startPos_) <= kSnapDistance &&
      glm::distance(scale, glm::vec2(1)) <= kSnapDistance) {
    target.SetAnchoredPosition(startPos_);
    transform.SetLocalScale(glm::vec2(1));
    tweeningIn_ = false;
    if (button_) button_->SetInteractable(true);
    return false;
  }
  target.SetAnchoredPosition(
      SmoothDamp2(position, startPos_, moveVelocity_, Timers::UIDT() * enabledMoveSpeed));
  // Only x is damped and then used for both axes, which keeps the scale uniform.
  float s = engine::ui::SmoothDamp(scale.x, 1, scaleVelocity_, Timers::UIDT() * enabledScaleSpeed,
                                   engine::Time::Delta());
  transform.SetLocalScale(glm::vec2(s));
  return true;
}

bool ShrinkButton::Exit(engine::ui::RectTransform& target) {
  // A button that didn't glide in doesn't glide out: it stays in place and fades at once, without
  // the delay.
  if (!tweenOnEnable) return true;
  if (!DelayPassed()) return false;
  target.SetAnchoredPosition(SmoothDamp2(target.AnchoredPosition(), startPos_ + enabledOffset,
                                         moveVelocity_, Timers::UIDT() * enabledMoveSpeed));
  return true;
}

void ShrinkButton::Idle(engine::ui::RectTransform& target) {
  if (pointerDown_) return;  // held: it keeps the pressed scale
  engine::Transform& transform = target.GetTransform();
  float s = engine::ui::SmoothDamp(transform.LocalScale().x, 1, scaleVelocity_,
                                   Timers::UIDT() * scaleSpeed, engine::Time::Delta());
  // The pulse replaces the damped scale. With length 0.1 and amplitude 0.5, 0.3 seconds give a
  // wave position of 0.15 and a scale of 1.05; a full cycle takes 0.4 seconds. Unscaled time keeps
  // it beating while game time is stopped.
  if (doPulse) {
    s = 1 + PingPong(static_cast<float>(engine::Time::UnscaledNow()) * amplitude, length);
  }
  transform.SetLocalScale(glm::vec2(s));
}

void ShrinkButton::Fade() {
  engine::ui::CanvasGroup* group = targetCG_.Get();
  if (!group) return;
  float goal = tweeningOut_ ? 0.0f : 1.0f;
  float rate = tweeningOut_ ? fadeOutRate : fadeInRate;
  // Each frame closes a share of the remaining gap: a 0.02 second frame at rate 2 closes 4
  // percent. The clamp stops a long frame from overshooting the goal.
  float t = std::clamp(Timers::UIDT() * rate, 0.0f, 1.0f);
  group->SetAlpha(glm::mix(group->Alpha(), goal, t));
}

void FillShrinkButton::OnEnable() {
  ShrinkButton::OnEnable();
  if (auto* image = targetImage.Get()) image->SetFillAmount(0);
}

void FillShrinkButton::Update() {
  ShrinkButton::Update();
  MoveFill(targetImage.Get(), Timers::UIDT() * fillRate);
}

void TimerButton::OnEnable() {
  ShrinkButton::OnEnable();
  if (auto* image = fillImage.Get()) image->SetFillAmount(1);
  startTime_ = Timers::GameTime();
  filling_ = true;
  // Undoes the lock StopTimer left if the button was stopped the last time it was shown.
  SetInteractable(true);
}

void TimerButton::Update() {
  ShrinkButton::Update();
  if (!filling_) return;
  // With 5 seconds to count, 2 seconds in leaves 0.6. A countdown of zero or less gives 0 and so
  // times out on the first Update.
  float fill = countDownTime > 0 ? 1 - (Timers::GameTime() - startTime_) / countDownTime : 0;
  if (auto* image = fillImage.Get()) image->SetFillAmount(fill);
  if (fill > 0) return;
  // Cleared before the callback, so a timeout is reported once for each time the button is
  // enabled.
  filling_ = false;
  if (timeoutCallback) timeoutCallback();
}

// Ends the countdown without calling the timeout callback; the fill stays where it was.
void TimerButton::StopTimer() {
  filling_ = false;
  SetInteractable(false);
}

void ModeSelectButton::OnEnable() {
  ShrinkButton::OnEnable();
  clicked_ = false;
  if (auto* image = fillImage.Get()) image->SetFillAmount(0);
}

void ModeSelectButton::OnPointerUp() {
  ShrinkButton::OnPointerUp();
  // Stays set until the next OnEnable, so one release carries the fill to the end, in about 0.2 UI
  // seconds at the default speed of 5.
  clicked_ = true;
}

void ModeSelectButton::Update() {
  ShrinkButton::Update();
  if (clicked_) MoveFill(fillImage.Get(), Timers::UIDT() * fillSpeed);
}
