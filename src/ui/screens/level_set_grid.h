// One set of levels on the level-select line: it lays its tiles out in rows of
// a fixed spacing and knows which level positions it holds. Each time it shows
// it comes to the front of its siblings, so it draws over the backdrop behind
// it.
#pragma once

#include <limits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine::ui {
class RectTransform;
}
class LevelButton;

class LevelSetGrid : public engine::Component {
 public:
  static constexpr float kRowWidth = 360;  // canvas units across a row's tile centres
  static constexpr float kSpacing = 180;   // between tiles, both ways
  static constexpr float kFirstRowY = 35;  // lowered by a row before the first tile

  std::vector<engine::Handle<LevelButton>> buttons;
  engine::Handle<engine::ui::RectTransform> rectTransform;
  int minLevel = std::numeric_limits<int>::max();
  int maxLevel = std::numeric_limits<int>::min();
  float xPos = 0;
  float yPos = kFirstRowY;

  void AddButton(LevelButton& button, int itemsPerRow);
  bool InRange(int index) const { return minLevel <= index && index <= maxLevel; }
  void SetVisible(bool visible);

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  bool comeToFront_ = false;
};
