// Small components that screens carry: arrows that show which way a list can still
// scroll, a picture per platform, a button's click sound, a way to drag a list
// through the buttons on it, a frame-rate readout that stays switched off, and a
// slider that shows its value.
#pragma once

#include <glm/vec2.hpp>

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/slider.h"

namespace engine::ui {
class ScrollRect;
class Text;
}  // namespace engine::ui

class ScrollRectCanScrollArrows : public engine::Component {
 public:
  engine::Handle<engine::ui::ScrollRect> scrollRect;
  engine::Handle<engine::ui::Image> leftArrow;
  engine::Handle<engine::ui::Image> rightArrow;

  void ScrollRectChanged(glm::vec2 position);

 protected:
  void Awake() override;
};

class SwitchPerPlatform : public engine::Component {
 public:
  engine::ui::UISprite droidSprite;
  engine::ui::UISprite iosSprite;  // the Android build never shows it

 protected:
  void Awake() override;
};

class ButtonSoundElement : public engine::Component {
 public:
  std::string soundID;  // a row of the sound-set table; empty plays nothing

  void PlaySound();

 protected:
  void Awake() override;
};

// Hands drags and scrolls that start on a child (a button in a list) to the list.
class FixScrollRect : public engine::Component,
                      public engine::ui::BeginDragHandler,
                      public engine::ui::DragHandler,
                      public engine::ui::EndDragHandler,
                      public engine::ui::ScrollHandler {
 public:
  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;
  void OnScroll(engine::ui::PointerEventData& data) override;

 protected:
  void Start() override { Find(); }

 private:
  engine::ui::ScrollRect* Find();
  engine::Handle<engine::ui::ScrollRect> scrollRect_;
};

class FpsCounter : public engine::Component {
 protected:
  void Start() override;
};

class ValueDisplaySlider : public engine::ui::Slider {
 public:
  engine::Handle<engine::ui::Text> valueDisplay;

  void DisplayValueChanged(float value);

 protected:
  void Awake() override;
};
