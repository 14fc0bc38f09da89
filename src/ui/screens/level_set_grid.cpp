#include "ui/screens/level_set_grid.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/widgets/rect_transform.h"
#include "ui/screens/level_tile.h"

void LevelSetGrid::AddButton(LevelButton& button, int itemsPerRow) {
  if (buttons.size() % static_cast<std::size_t>(itemsPerRow) != 0) {
    xPos += kSpacing;
  } else {
    xPos = kRowWidth / static_cast<float>(itemsPerRow);
    yPos -= kSpacing;
  }
  minLevel = std::min(minLevel, button.levelIndex);
  maxLevel = std::max(maxLevel, button.levelIndex);
  buttons.emplace_back(&button);
  engine::ui::RectTransform* rect = button.rectTransform.Get();
  engine::GameObject& tile = rect ? rect->Object() : button.Object();
  tile.SetParent(&Object(), false);
  // Each new tile lies behind the ones before it.
  tile.SetSiblingIndex(0);
  tile.GetTransform().SetLocalScale(glm::vec2(1));
  if (rect) rect->SetAnchoredPosition({xPos, yPos});
}

void LevelSetGrid::SetVisible(bool visible) {
  for (const engine::Handle<LevelButton>& button : buttons) {
    LevelButton* tile = button.Get();
    if (!tile) continue;
    engine::ui::RectTransform* rect = tile->rectTransform.Get();
    (rect ? rect->Object() : tile->Object()).SetActive(visible);
  }
}

// Not at once: the grid wakes while its screen's tree is being woken in sibling order,
// and moving now would make the walk skip the grid after it.
void LevelSetGrid::OnEnable() { comeToFront_ = true; }

void LevelSetGrid::LateUpdate() {
  if (!comeToFront_) return;
  comeToFront_ = false;
  if (engine::GameObject* parent = Object().Parent()) {
    Object().SetSiblingIndex(static_cast<int>(parent->Children().size()) - 1);
  }
}
