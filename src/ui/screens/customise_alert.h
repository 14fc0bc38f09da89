// The badge on the customise buttons of the home and game-end screens: it shows and
// pulses while unlock points wait to be spent, as of the moment it appears.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine::ui {
class Image;
}
class TweenableElement;

class CustomiseAlert : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> image;
  engine::Handle<engine::ui::Image> icon;
  engine::Handle<TweenableElement> tween;

 protected:
  void Awake() override;
  void OnEnable() override;
};
