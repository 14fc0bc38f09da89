/*
 * Shares one object's scale between two writers that take turns. While the PulseButton is enabled,
 * its LateUpdate writes the common throb; a press disables it, which lets TweenButton's Update
 * ease the scale, and release or exit enables it again. Curve, speed, frame stamp and scale of the
 * pulse live in a service, so the PulseButtons work from the same values.
 */
#include "ui/widgets/ui_button.h"

#include <glm/common.hpp>

#include "content/sheet_curves.h"
#include "core/data.h"
#include "core/timers.h"
#include "engine/scene/game_object.h"
#include "engine/scene/service_store.h"
#include "engine/scene/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/event_system.h"
#include "ui/theming/ui_button_themed_element.h"

namespace {

constexpr float kSquashRate = 20;     // per UI second, toward the held or resting scale
constexpr float kPulseHeight = 0.1f;  // the pulse adds up to a tenth to the scale

// One pulse for every pulsing button, computed by the first of them each frame.
struct SharedPulse {
  const engine::AnimationCurve* curve = nullptr;
  float speed = 0;  // curve units per UI second
  std::int64_t frame = -1;
  glm::vec2 scale{1};
};
SharedPulse& Pulse() { return engine::Services().Get<SharedPulse>(); }

}  // namespace

void UIButton::Awake() {
  button_ = engine::Handle<engine::ui::Button>(Object().GetComponent<engine::ui::Button>());
  if (!button_) SetEnabled(false);
}

void UIButton::SetInteractable(bool value) {
  // Leaves before anything changes, so a refused call keeps the flag and the toolkit button as
  // they were.
  if (!button_ || !engine::ui::EventSystem::Current()) return;
  interactable = value;
  button_->SetInteractable(value);
  for (auto* themed : Object().GetComponentsInChildren<UIButtonThemedElement>()) {
    themed->RefreshTheme();
  }
}

void UIButton::OnPointerDown() {
  if (interactable) pointerDown_ = true;
}
void UIButton::OnPointerUp() { pointerDown_ = false; }
void UIButton::OnPointerExit() { pointerDown_ = false; }

void TweenButton::Awake() {
  UIButton::Awake();
  pulse_ = engine::Handle<PulseButton>(Object().GetComponent<PulseButton>());
}

void TweenButton::OnPointerDown() {
  UIButton::OnPointerDown();
  if (pulse_) pulse_->SetEnabled(false);
}

void TweenButton::OnPointerUp() {
  pointerDown_ = false;
  if (pulse_) pulse_->SetEnabled(true);
}

void TweenButton::OnPointerExit() {
  pointerDown_ = false;
  if (pulse_) pulse_->SetEnabled(true);
}

void TweenButton::Update() {
  PulseButton* pulse = pulse_.Get();
  // An enabled pulse owns the scale; without a PulseButton nothing is squashed.
  if (!pulse || pulse->Enabled()) return;
  engine::Transform& transform = pulse->GetTransform();
  float target = pointerDown_ ? downScale : 1.0f;
  // Clamped, so a slow frame lands on the target rather than past it.
  float t = glm::clamp(Timers::UIDT() * kSquashRate, 0.0f, 1.0f);
  // At 1/60 s t is 1/3, so a press takes 1 to about 0.967 in its first frame; from 0.05 s on, t is
  // 1.
  float s = glm::mix(transform.LocalScale().x, target, t);
  transform.SetLocalScale({s, s});
}

glm::vec2 PulseButton::SharedScale() { return Pulse().scale; }

void PulseButton::Awake() {
  SharedPulse& pulse = Pulse();
  if (pulse.curve) return;
  const DAnimationCurve& row = Data::Curves().PulsingButton();
  pulse.curve = row.GetCurve("Scale");
  // A duration of 2 gives 0.5 curve units a second; zero gives speed 0, which holds the curve at
  // time 0 and avoids the division.
  pulse.speed = row.inDuration > 0 ? 1 / row.inDuration : 0;
}

void PulseButton::LateUpdate() {
  SharedPulse& pulse = Pulse();
  std::int64_t frame = engine::Time::FrameCount();
  // Later buttons in the same frame reuse the scale; a curve value of 0.5 makes it 1.05, no curve
  // makes it 1.
  if (pulse.frame != frame) {
    pulse.frame = frame;
    float value = pulse.curve ? pulse.curve->Evaluate(Timers::UITime() * pulse.speed) : 0;
    pulse.scale = glm::vec2(1 + kPulseHeight * value);
  }
  GetTransform().SetLocalScale(pulse.scale);
}
