// The strip at the bottom of the menu screens: the lifetime coin total with its coin,
// a back button and, on the set-level selection only, the finished levels and the
// crowns. It never jumps: it slides on the UI clock between a shown and a hidden
// place, and the screens say which as they open.
#pragma once

#include <glm/vec3.hpp>

#include "core/scene_singleton.h"
#include "engine/scene/handle.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine
class TweenableElement;

class FooterBar : public SceneSingleton<FooterBar> {
 public:
  engine::Handle<engine::ui::RectTransform> footerTransform;  // the part that slides
  engine::Handle<engine::GameObject> extraInfoRoot;
  engine::Handle<engine::ui::Text> completedLevelText;
  engine::Handle<engine::ui::Text> perfectLevelText;
  engine::Handle<engine::ui::Text> coinText;
  engine::Handle<TweenableElement> animatedDiamond;
  float visibleSpeed = 50;
  float hiddenPosOffset = 200;  // canvas units below the shown place

  void ToggleFooterBar(bool value, bool showExtraInfo);
  // `force` empties the text first, so a new font lays it out anew.
  void RefreshCoinCount(bool force);
  void ToggleExtraInfo(bool value);
  void FlashCoinIcon();
  // The back button's handler: the current screen's back action.
  void BackButtonClicked();
  static void SetHeight(float height);

  bool Visible() const { return visible_; }
  float FooterHeight() const { return footerHeight_; }
  glm::vec3 VisiblePos() const { return visiblePos_; }
  glm::vec3 HiddenPos() const { return hiddenPos_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool visible_ = false;
  float footerHeight_ = 0;
  glm::vec3 visiblePos_{0};
  glm::vec3 hiddenPos_{0};
};
