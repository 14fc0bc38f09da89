// One tile of the customise screen: a ball character or a colour theme, shown locked,
// unlockable (a point is waiting) or unlocked, and marked when it is the current one.
// A click unlocks it with a point or makes it current.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "ui/widgets/ui_button.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine
class DCharacter;
class DTheme;

enum class CustomiseButtonType { Character = 0, Theme = 1 };

class CustomiseButton : public TweenButton {
 public:
  // The menu ball leans into its tile, drawn at a third of its size or so; the tile's
  // icon area is scaled so that this reads well.
  static constexpr float kIconBallTurn = -45;     // degrees
  static constexpr float kIconBallScale = 0.35f;  // of the menu ball's own size

  CustomiseButtonType buttonType = CustomiseButtonType::Character;
  bool locked = false;
  const DCharacter* character = nullptr;
  const DTheme* theme = nullptr;
  engine::Handle<engine::GameObject> lockedRoot;
  engine::Handle<engine::GameObject> unlockableRoot;
  engine::Handle<engine::GameObject> unlockedRoot;
  engine::Handle<engine::GameObject> selectedBackground;
  std::vector<engine::Handle<engine::ui::Image>> themePreviews;
  engine::Handle<engine::ui::RectTransform> iconRoot;  // the character's ball

  void InitCharacter(const DCharacter& row);
  void InitTheme(const DTheme& row);
  void RefreshButton();
  void OnClick();
  void SetSelected(bool selected);
  bool Unlocked() const;
};
