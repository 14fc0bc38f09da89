// The resume countdown laid over a paused run: "3", "2", "1", each digit arriving
// at double size and shrinking into place while the one before shrinks away. The
// level times it on the UI clock and hands it the seconds left every frame; this
// only draws them. Two texts take turns so that a leaving digit and the arriving
// one can both be seen.
#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class UnpauseTimer : public engine::Component {
 public:
  static constexpr int kNotCounting = 99;          // no number shown yet since it was enabled
  static constexpr float kPanelAlphaShare = 0.5f;  // of the arriving digit's alpha

  engine::Handle<engine::ui::Image> panel;  // backing panel, faded in during "3"
  engine::Handle<engine::ui::Text> timer1;  // the odd digits, "3" and "1"
  engine::Handle<engine::ui::Text> timer2;  // the even digit, "2"

  // Draws the countdown with `f` seconds left; nothing for a negative value.
  void UpdatePauseTimer(float f);

  int TimeVal() const { return timeVal_; }
  bool IsEven() const { return isEven_; }

 protected:
  void OnEnable() override;

 private:
  void StartNumber(float f);

  float lastTime_ = 0;
  int timeVal_ = kNotCounting;
  float timerNorm_ = 0;
  bool isEven_ = false;
  bool panelFadeIn_ = false;
  float scale_ = 1;
  glm::vec4 col_{1};
};
