/*
 * Adds up UI time while the pointer is down and calls onHeld once per press; enabling, pressing,
 * releasing or leaving the button starts the count again from zero.
 */
#include "ui/screens/hold_fill_button.h"

#include <algorithm>

#include "core/timers.h"
#include "engine/widgets/image.h"

void HoldFillButton::OnEnable() {
  FillShrinkButton::OnEnable();
  Empty();
}

void HoldFillButton::OnPointerDown() {
  FillShrinkButton::OnPointerDown();
  Empty();
}

void HoldFillButton::OnPointerUp() {
  FillShrinkButton::OnPointerUp();
  Empty();
}

void HoldFillButton::OnPointerExit() {
  FillShrinkButton::OnPointerExit();
  Empty();
}

void HoldFillButton::Empty() {
  held_ = 0;
  fired_ = false;
  if (auto* image = targetImage.Get()) image->SetFillAmount(0);
}

// The fill follows the finger, not the clock since the button appeared.
void HoldFillButton::Update() {
  ShrinkButton::Update();
  if (!PointerDown() || fired_) return;
  held_ += Timers::UIDT();
  // Half a second of a two-second hold fills 0.25. A hold time of 0 counts as full on the first
  // frame.
  float share = holdSeconds > 0 ? std::min(held_ / holdSeconds, 1.0f) : 1.0f;
  if (auto* image = targetImage.Get()) image->SetFillAmount(share);
  if (share < 1) return;
  // Set before the callback, so holding on does not fire again until Empty clears it.
  fired_ = true;
  if (onHeld) onHeld();
}
