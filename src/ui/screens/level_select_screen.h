// The screen on which the player picks a hand-made, community or minimum-bounce
// level. Two instances live in the scene: the set line
// (`UIMenus::LevelSelect`), a horizontal scroll of twelve-level grids with
// separators where the kind of set changes and a lock panel on every set that
// opens by crowns, and the minimum-bounce block
// (`UIMenus::MinimumBounceLevelSelect`) of four columns. Both build their tiles
// once, refresh them on each opening and load the level a tile asks for.
#pragma once

#include <vector>

#include "content/d_community_level.h"
#include "content/d_level_set.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Image;
class RectTransform;
class ScrollRect;
}  // namespace engine::ui
class LevelButton;
class LevelSetGrid;
class LevelSetLockedPanel;

class LevelSelectScreen : public UIScreenBase {
 public:
  static constexpr int kLevelsPerSet = 12;
  static constexpr int kCommunityPerSet = 3;
  static constexpr int kTilesPerRow = 4;
  static constexpr float kFirstGridX = 370;  // canvas units along the line
  static constexpr float kGridY = 60;
  static constexpr float kGridStep = 760;
  static constexpr float kKindGap = 40;       // before a set of another kind
  static constexpr float kCommunityGap = 80;  // before the community section
  static constexpr float kLineHeight = 650;
  static constexpr float kLineEndTrim = 200;
  static constexpr float kCullMargin = 60;
  static constexpr float kScrollShare = 0.75f;  // of the grid's width, at the view's left

  // Made from these when the screen builds its content; set by the scene.
  engine::Template levelGridTemplate;  // a LevelSetGrid
  engine::Template lockedPanelTemplate;
  engine::Template levelButtonTemplate;
  engine::Template communityButtonTemplate;
  engine::Template minBounceButtonTemplate;
  engine::Template dangerLineTemplate;  // a rect transform
  engine::Template communityDangerLineTemplate;
  engine::Template communityLevelsBackTemplate;  // an image
  engine::Handle<engine::ui::ScrollRect> scrollRect;
  engine::Handle<engine::ui::RectTransform> scrollContainer;

  UIMenus GetBackScreen() override { return UIMenus::ModeSelect; }

  void UpdateButtonStates(bool updateScroll);
  void ScrollRectChanged();
  void UpdateVisibility();
  void OnClickPlayLevel(int levelNum);
  void OnClickPlayCommunityLevel(const DCommunityLevel& level, int levelNum);

  int CrownsCollected() const { return crownsCollected_; }
  // Read and written through the preferences on every access.
  int LastLevelPlayed() const;
  void SetLastLevelPlayed(int position);
  bool LastLevelWasCommunity() const;
  void SetLastLevelWasCommunity(bool community);

  const std::vector<engine::Handle<LevelButton>>& LevelButtons() const { return levelButtons_; }
  const std::vector<engine::Handle<LevelSetGrid>>& LevelSetGrids() const { return levelSetGrids_; }
  const std::vector<engine::Handle<LevelSetLockedPanel>>& LockedPanels() const {
    return levelSetLockedPanels_;
  }

 protected:
  void Init() override;
  void ScreenOpening() override;
  void ScreenClosing() override;

 private:
  void BuildSetLine();
  void BuildMinimumBounceBlock();
  LevelSetGrid* CreateGridItem(int set);
  void CreateLevelButton(LevelSetGrid& grid, int position, int set);
  void CreateCommunityLevelButton(LevelSetGrid& grid, int position, int set);
  void ScrollToLastPlayed();
  engine::GameObject& Make(const engine::Template& blueprint, engine::GameObject& parent);

  std::vector<engine::Handle<LevelButton>> levelButtons_;
  std::vector<engine::Handle<LevelSetGrid>> levelSetGrids_;
  std::vector<engine::Handle<LevelSetLockedPanel>> levelSetLockedPanels_;
  engine::Handle<engine::ui::Image> communityLevelsBack_;
  int crownsCollected_ = 0;
  DLevelSet::eSetType lastSet_ = DLevelSet::eSetType::Normal;
  float gridX_ = kFirstGridX;
};
