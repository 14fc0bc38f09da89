// The feel of a button, beside the toolkit button that does the clicking: UIButton
// keeps whether a finger holds it and switches it on and off together with its
// colours; TweenButton squashes it while held and hands over to a PulseButton, which
// makes every pulsing button on screen throb in step.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/widgets/pointer_events.h"

namespace engine {
class AnimationCurve;
namespace ui {
class Button;
}
}  // namespace engine

class UIButton : public engine::Component,
                 public engine::ui::PointerDownHandler,
                 public engine::ui::PointerUpHandler,
                 public engine::ui::PointerExitHandler {
 public:
  bool interactable = true;

  // Switches the button and its colours; nothing without a button or an event system.
  virtual void SetInteractable(bool value);
  virtual void OnPointerDown();
  virtual void OnPointerUp();
  virtual void OnPointerExit();

  bool PointerDown() const { return pointerDown_; }
  engine::ui::Button* GetButton() const { return button_.Get(); }

  void OnPointerDown(engine::ui::PointerEventData&) final { OnPointerDown(); }
  void OnPointerUp(engine::ui::PointerEventData&) final { OnPointerUp(); }
  void OnPointerExit(engine::ui::PointerEventData&) final { OnPointerExit(); }

 protected:
  void Awake() override;

  engine::Handle<engine::ui::Button> button_;
  bool pointerDown_ = false;
};

class PulseButton;

class TweenButton : public UIButton {
 public:
  float downScale = 0.9f;  // scale while held

  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerExit() override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Handle<PulseButton> pulse_;
};

class PulseButton : public engine::Component {
 public:
  // This frame's shared pulse scale.
  static glm::vec2 SharedScale();

 protected:
  void Awake() override;
  void LateUpdate() override;
};
