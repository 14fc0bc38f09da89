/*
 * Draws a countdown with two labels, one for odd digits and one for even, which swap the roles of
 * arriving and leaving at each new digit. UpdatePauseTimer takes the time left, lets StartNumber
 * set the digits when they change, then fades and scales both labels by curves.
 */
#include "ui/screens/unpause_timer.h"

#include <cmath>
#include <string>

#include "content/sheet_curves.h"
#include "core/data.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace {

float CurveAt(const DAnimationCurve& set, const char* label, float time) {
  const engine::AnimationCurve* curve = set.GetCurve(label);
  return curve ? curve->Evaluate(time) : 0.0f;
}

glm::vec4 WithAlpha(glm::vec4 colour, float alpha) {
  colour.a = alpha;
  return colour;
}

}  // namespace

void UnpauseTimer::OnEnable() {
  timeVal_ = kNotCounting;
  if (timer1) col_ = timer1->Color();
}

void UnpauseTimer::StartNumber(float f) {
  // A time of 2.4 shows 3 and 1.99 shows 2.
  timeVal_ = static_cast<int>(std::floor(f)) + 1;
  isEven_ = timeVal_ % 2 == 0;
  if (!timer1 || !timer2) return;
  if (timeVal_ == 3) {
    timer1->SetText("3");
    timer2->SetText("");
    panelFadeIn_ = true;
    return;
  }
  // The pair keeps the digit that is leaving while the next one arrives.
  const int odd = isEven_ ? timeVal_ + 1 : timeVal_;
  // For 2 the labels hold 3 and 2; for 1 they hold 1 and 2.
  const int even = isEven_ ? timeVal_ : timeVal_ + 1;
  timer1->SetText(std::to_string(odd));
  timer2->SetText(std::to_string(even));
  panelFadeIn_ = false;
}

void UnpauseTimer::UpdatePauseTimer(float f) {
  if (f < 0) return;
  // A time above the last one means a new countdown; otherwise the digit changes once its second
  // has passed, as when 1.99 falls below 2 while 3 is shown.
  if (lastTime_ < f || f < static_cast<float>(timeVal_ - 1)) StartNumber(f);
  // Progress through the digit: 2.75 gives 0.25.
  timerNorm_ = 1 - std::fmod(f, 1.0f);
  lastTime_ = f;
  if (!timer1 || !timer2) return;

  const DAnimationCurve& set = Data::Curves().UnpauseTimer();
  engine::ui::Text& current = isEven_ ? *timer2 : *timer1;
  engine::ui::Text& previous = isEven_ ? *timer1 : *timer2;
  const float in = timerNorm_ / set.inDuration;
  const float out = timerNorm_ / set.outDuration;

  const float currentAlpha = CurveAt(set, "AlphaIn", in);
  current.SetColor(WithAlpha(col_, currentAlpha));
  previous.SetColor(WithAlpha(col_, CurveAt(set, "AlphaOut", out)));
  // ScaleIn is added to full size, while ScaleOut is the size itself.
  scale_ = CurveAt(set, "ScaleIn", in) + 1;
  current.Object().GetTransform().SetLocalScale(glm::vec2(scale_));
  previous.Object().GetTransform().SetLocalScale(glm::vec2(CurveAt(set, "ScaleOut", out)));

  if (panelFadeIn_ && panel)
    panel->SetColor(WithAlpha(panel->Color(), currentAlpha * kPanelAlphaShare));
}
