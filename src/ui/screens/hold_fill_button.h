// A button for an action that can't be undone: it fires only once a finger has held it
// for the whole hold time, its fill rising meanwhile and dropping back when the finger
// lets go early. A stray tap sounds and squashes it but does nothing.
#pragma once

#include <functional>

#include "ui/widgets/shrink_button.h"

class HoldFillButton : public FillShrinkButton {
 public:
  static constexpr float kDefaultHoldSeconds = 2;

  float holdSeconds = kDefaultHoldSeconds;  // UI seconds
  std::function<void()> onHeld;

  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerExit() override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Empty();

  float held_ = 0;
  bool fired_ = false;
};
