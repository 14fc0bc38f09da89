/*
 * Builds and refreshes two kinds of level list, chosen by menuType: a sideways line of set grids,
 * or a block of minimum-bounce tiles. Init makes the tiles and keeps handles to them, and each
 * opening brings their display up to date. On the line, gridX_ is the cursor that places the
 * grids, and ScrollToLastPlayed and UpdateVisibility later work from levelSetGrids_. A click loads
 * its level first and, only when that succeeds, records it as last played and switches to the
 * game.
 */
#include "ui/screens/level_select_screen.h"

#include <string>

#include "content/sheet_community_levels.h"
#include "content/sheet_level_sets.h"
#include "content/sheet_minimum_bounce_levels.h"
#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/score_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_rect.h"
#include "gameplay/level/level_common.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/screens/level_select_screen_last_played.h"
#include "ui/screens/level_set_grid.h"
#include "ui/screens/level_tile.h"
#include "ui/screens/locked_panel.h"

namespace {

using SetType = DLevelSet::eSetType;

constexpr float kTransition = 2;
constexpr float kMinBounceLeft = -260;  // canvas units: the block's first column
constexpr float kMinBounceTop = -150;
constexpr float kMinBounceStep = 175;
constexpr float kCommunityLineInset = 60;  // from the grid's left edge
constexpr float kLineY = -60;
constexpr float kPanelY = -60;

engine::ui::RectTransform* RectOf(engine::GameObject& object) {
  return object.GetComponent<engine::ui::RectTransform>();
}

float WidthOf(engine::GameObject& object) {
  engine::ui::RectTransform* rect = RectOf(object);
  return rect ? rect->Width() : 0;
}

}  // namespace

// The position and the community flag live in LastPlayedLevel rather than in this screen, and are
// read as a pair: the same position means a different tile in each of the two lists.
int LevelSelectScreen::LastLevelPlayed() const { return LastPlayedLevel::Position(); }
void LevelSelectScreen::SetLastLevelPlayed(int position) { LastPlayedLevel::SetPosition(position); }
bool LevelSelectScreen::LastLevelWasCommunity() const { return LastPlayedLevel::WasCommunity(); }
void LevelSelectScreen::SetLastLevelWasCommunity(bool community) {
  LastPlayedLevel::SetWasCommunity(community);
}

void LevelSelectScreen::Init() {
  UIScreenBase::Init();
  crownsCollected_ = ScoreManager::GetPerfectLevelCount();
  // Cleared so that another Init does not mix new handles with those of an earlier build.
  levelButtons_.clear();
  levelSetGrids_.clear();
  levelSetLockedPanels_.clear();
  if (menuType == UIMenus::LevelSelect) {
    BuildSetLine();
  } else if (menuType == UIMenus::MinimumBounceLevelSelect) {
    BuildMinimumBounceBlock();
  }
}

// Creates the object under its parent and sets its scale to 1, whatever scale the template
// carried.
engine::GameObject& LevelSelectScreen::Make(const engine::Template& blueprint,
                                            engine::GameObject& parent) {
  engine::GameObject& made = GetWorld().Instantiate(blueprint, &parent);
  made.GetTransform().SetLocalScale(glm::vec2(1));
  return made;
}

// Lays out the set levels and then the community levels in one line. The set index runs on across
// both, so the rows of the level set sheet must stand in the same order as the grids.
void LevelSelectScreen::BuildSetLine() {
  engine::ui::RectTransform* content = scrollContainer.Get();
  if (!content) return;
  // Starting from Normal means that a first set of that type gets no gap or line before it.
  lastSet_ = SetType::Normal;
  gridX_ = kFirstGridX;
  int set = -1;
  int count = 0;
  LevelSetGrid* grid = nullptr;
  const auto& levels = Data::SetLevels();
  for (int i = 0; i < levels.Length(); ++i) {
    ++count;
    // The first level opens a grid because there is none yet, and the count drops to 0. The count
    // then rises by one per level, and on reaching kLevelsPerSet it opens the next grid, so each
    // grid takes exactly that many levels.
    if (!grid || count % kLevelsPerSet == 0) {
      grid = CreateGridItem(++set);
      count = 0;
    }
    if (grid) CreateLevelButton(*grid, i, set);
  }
  // Makes the first community level open its own grid, even if the last normal grid still has
  // room.
  grid = nullptr;
  const auto& community = Data::CommunityLevels();
  for (int i = 0; i < community.Length(); ++i) {
    ++count;
    if (!grid || count % kCommunityPerSet == 0) {
      grid = CreateGridItem(++set);
      count = 0;
    }
    if (grid) CreateCommunityLevelButton(*grid, i, set);
  }
  // The cursor already stands one step past the last grid, so the trim takes off the excess before
  // it becomes the content's width.
  content->SetSizeDelta({gridX_ - kLineEndTrim, kLineHeight});
}

// Makes one grid at the cursor, moves the cursor on, and adds a dividing line and a locked panel
// where the set's row calls for them. Returns null when the row is missing or the template has no
// LevelSetGrid. Needs scrollContainer to be set, which BuildSetLine has checked.
LevelSetGrid* LevelSelectScreen::CreateGridItem(int set) {
  const auto& sets = Data::LevelSets();
  if (set >= sets.Length()) {
    engine::LogError("No level set row for grid {}", set);
    return nullptr;
  }
  const DLevelSet& row = sets.Item(set);
  engine::GameObject& container = scrollContainer->Object();
  engine::GameObject& made = Make(levelGridTemplate, container);
  made.SetName("Level Set Grid " + std::to_string(levelSetGrids_.size() + 1));
  engine::ui::RectTransform* rect = RectOf(made);
  if (rect) rect->SetAnchoredPosition({gridX_, kGridY});
  // A change of type widens the gap, so the grid that was just placed is moved again, and the
  // dividing line goes into the space to its left.
  if (row.setType != lastSet_) {
    bool community = row.setType == SetType::Community;
    gridX_ += community ? kCommunityGap : kKindGap;
    if (rect) rect->SetAnchoredPosition({gridX_, kGridY});
    engine::GameObject& line =
        Make(community ? communityDangerLineTemplate : dangerLineTemplate, made);
    // Measured from the grid's centre: half the width back to its left edge, then further out by
    // the inset.
    float lineX = -WidthOf(made) / 2 - (community ? kCommunityLineInset : kKindGap);
    engine::ui::RectTransform* lineRect = RectOf(line);
    if (lineRect) lineRect->SetAnchoredPosition({lineX, kLineY});
    // Only the first set in a run of community sets gets the backing image, which serves the whole
    // run.
    bool previousCommunity = set > 0 && sets.Item(set - 1).setType == SetType::Community;
    if (community && !previousCommunity) {
      engine::GameObject& back = Make(communityLevelsBackTemplate, container);
      // The line is a child of the grid but the backing is a child of the content, so the grid's
      // own position is added to bring both to the same spot.
      glm::vec2 at = (rect ? rect->AnchoredPosition() : glm::vec2(0)) + glm::vec2(lineX, kLineY);
      if (engine::ui::RectTransform* backRect = RectOf(back)) backRect->SetAnchoredPosition(at);
      // Made the content's first child, ahead of the grids already there.
      back.SetSiblingIndex(0);
      communityLevelsBack_ = back.GetComponent<engine::ui::Image>();
    }
  }
  lastSet_ = row.setType;
  gridX_ += kGridStep;
  LevelSetGrid* grid = made.GetComponent<LevelSetGrid>();
  // Grids are stored in set order. ScrollToLastPlayed depends on that, since it uses a set's
  // number as the index.
  if (grid) levelSetGrids_.emplace_back(grid);
  if (row.unlockType == DLevelSet::eUnlockType::Crowns) {
    engine::GameObject& panelObject = Make(lockedPanelTemplate, made);
    panelObject.GetTransform().SetLocalPosition(glm::vec3(0, kPanelY, 0));
    if (auto* panel = panelObject.GetComponent<LevelSetLockedPanel>()) {
      // The panel keeps a pointer to the sheet's row, so the row must stay in place for as long as
      // the panel is in use.
      panel->levelSet = &row;
      levelSetLockedPanels_.emplace_back(panel);
    }
  }
  return grid;
}

void LevelSelectScreen::CreateLevelButton(LevelSetGrid& grid, int position, int set) {
  engine::GameObject& made = Make(levelButtonTemplate, grid.Object());
  auto* tile = made.GetComponentInChildren<SetLevelButton>(true);
  // A template without the tile component leaves a bare object in the grid; it is not registered
  // and gets no refresh.
  if (!tile) return;
  tile->levelSelectScreen = this;
  tile->rectTransform = RectOf(made);
  tile->Object().SetName("Level" + std::to_string(position + 1));
  tile->InitSetLevel(position, Data::SetLevels().Item(position), Data::LevelSets().Item(set));
  grid.AddButton(*tile, kTilesPerRow);
  levelButtons_.emplace_back(tile);
}

void LevelSelectScreen::CreateCommunityLevelButton(LevelSetGrid& grid, int position, int set) {
  engine::GameObject& made = Make(communityButtonTemplate, grid.Object());
  auto* tile = made.GetComponentInChildren<CommunityLevelButton>(true);
  if (!tile) return;
  tile->levelSelectScreen = this;
  tile->rectTransform = RectOf(made);
  tile->Object().SetName("Community" + std::to_string(position + 1));
  tile->InitCommunity(position, Data::CommunityLevels().Item(position),
                      Data::LevelSets().Item(set));
  // Community tiles are added with 1 as the second argument, where the normal ones pass
  // kTilesPerRow.
  grid.AddButton(*tile, 1);
  levelButtons_.emplace_back(tile);
}

void LevelSelectScreen::BuildMinimumBounceBlock() {
  const auto& levels = Data::MinimumBounceLevels();
  for (int i = 0; i < levels.Length(); ++i) {
    engine::GameObject& made = Make(minBounceButtonTemplate, Object());
    auto* tile = made.GetComponentInChildren<MinBounceLevelButton>(true);
    if (!tile) continue;
    tile->rectTransform = RectOf(made);
    tile->Object().SetName("Level" + std::to_string(i + 1));
    tile->InitMinBounceButton(i, levels.Item(i));
    tile->levelSelectScreen = this;
    if (engine::ui::RectTransform* rect = RectOf(made)) {
      // Four tiles to a row: index 5 is column 1 of row 1, at x = -260 + 175 = -85 and y = -150 -
      // 175 = -325.
      rect->SetAnchoredPosition({kMinBounceLeft + kMinBounceStep * static_cast<float>(i % 4),
                                 kMinBounceTop - kMinBounceStep * static_cast<float>(i / 4)});
    }
    levelButtons_.emplace_back(tile);
  }
}

void LevelSelectScreen::ScreenOpening() {
  UIScreenBase::ScreenOpening();
  UpdateButtonStates(true);
}

void LevelSelectScreen::ScreenClosing() {
  UIScreenBase::ScreenClosing();
  for (const auto& button : levelButtons_) {
    if (LevelButton* tile = button.Get()) tile->DisableOutline();
  }
}

// Brings all tiles in line with the current scores. The minimum-bounce block has no grids, panels
// or backing, so it needs only the tiles refreshed.
void LevelSelectScreen::UpdateButtonStates(bool updateScroll) {
  if (menuType != UIMenus::LevelSelect) {
    for (const auto& button : levelButtons_) {
      if (LevelButton* tile = button.Get()) tile->RefreshDisplay();
    }
    return;
  }
  // Counted again before the panels are refreshed, since crowns may have been won since the last
  // opening.
  crownsCollected_ = ScoreManager::GetPerfectLevelCount();
  // Must come before UpdateVisibility at the end, which reads the content's position to decide
  // which grids to show.
  if (updateScroll) ScrollToLastPlayed();
  for (const auto& button : levelButtons_) {
    if (LevelButton* tile = button.Get()) tile->RefreshDisplay();
  }
  for (const auto& panel : levelSetLockedPanels_) {
    if (LevelSetLockedPanel* lock = panel.Get()) lock->RefreshDisplay(crownsCollected_);
  }
  if (engine::ui::Image* back = communityLevelsBack_.Get()) {
    glm::vec4 colour =
        DTheme::Current().GetColorForTheme(DTheme::ThemeElement::ui_communityLevelComplete2);
    // Half transparent, so the backing stays fainter than the theme colour it is taken from.
    colour.a = 0.5f;
    back->SetColor(colour);
  }
  UpdateVisibility();
}

void LevelSelectScreen::ScrollToLastPlayed() {
  int last = LastLevelPlayed();
  engine::ui::RectTransform* content = scrollContainer.Get();
  if (last == LastPlayedLevel::kNone || !content) return;
  // Community grids come after the normal ones, so their index starts at the number of normal
  // grids. The division counts full sets only, which matches BuildSetLine as long as the set
  // levels fill their last grid.
  int grid = LastLevelWasCommunity()
                 ? Data::SetLevels().Length() / kLevelsPerSet + last / kCommunityPerSet
                 : last / kLevelsPerSet;
  if (grid < 0 || grid >= static_cast<int>(levelSetGrids_.size())) return;
  LevelSetGrid* target = levelSetGrids_[static_cast<std::size_t>(grid)].Get();
  engine::ui::RectTransform* rect = target ? RectOf(target->Object()) : nullptr;
  if (!rect) return;
  // Moving the content left by the grid's position brings the grid to the view's start; the share
  // of its width then shifts it to the right. The vertical position is kept.
  float x = kScrollShare * rect->Width() - rect->AnchoredPosition().x;
  content->SetAnchoredPosition({x, content->AnchoredPosition().y});
}

// With no grids, as in the minimum-bounce menu, there is nothing to hide or show.
void LevelSelectScreen::ScrollRectChanged() {
  if (!levelSetGrids_.empty()) UpdateVisibility();
}

// Switches off the grids that lie outside the view by more than kCullMargin, and switches them on
// again as they come near. The sums treat a grid's position as its centre.
void LevelSelectScreen::UpdateVisibility() {
  engine::ui::RectTransform* content = scrollContainer.Get();
  engine::ui::ScrollRect* view = scrollRect.Get();
  if (!content || !view) return;
  float cx = content->AnchoredPosition().x;
  float vw = WidthOf(view->Object());
  for (const auto& handle : levelSetGrids_) {
    LevelSetGrid* grid = handle.Get();
    engine::ui::RectTransform* rect = grid ? RectOf(grid->Object()) : nullptr;
    if (!rect) continue;
    float gx = rect->AnchoredPosition().x;
    float w = rect->Width();
    // The same as asking whether the right edge, plus the margin, is left of the view's start.
    // With the content at -2000, a grid at 1000 that is 800 wide ends at -600 in the view, so it
    // is hidden when the margin is under 600.
    bool leftOfView = cx + w / 2 + kCullMargin < -gx;
    bool rightOfView = gx - w / 2 - kCullMargin > vw - cx;
    bool shown = !leftOfView && !rightOfView;
    // Inactive grids still take part in the loop, which is how they come back; SetActive is called
    // only on a change.
    if (grid->Object().ActiveSelf() != shown) grid->Object().SetActive(shown);
  }
}

void LevelSelectScreen::OnClickPlayLevel(int levelNum) {
  const auto& levels = Data::SetLevels();
  if (levelNum < 0 || levelNum >= levels.Length()) return;
  if (!ScoreManager::IsSetLevelPlayed(levels.Item(levelNum).id) &&
      !ScoreManager::IsLevelUnlocked(levelNum, crownsCollected_)) {
    return;
  }
  const bool loaded = menuType == UIMenus::MinimumBounceLevelSelect
                          ? LevelCommon::LoadMinBounceSetLevel(levelNum)
                          : LevelCommon::LoadSetLevel(levelNum);
  if (!loaded) return;  // the loader has named what is missing; the list stays
  // Recorded only after a successful load, so a level that could not start does not become the one
  // the list scrolls to.
  SetLastLevelWasCommunity(false);
  SetLastLevelPlayed(levelNum);
  UIScreenManager::SwitchScreen(UIMenus::Game, kTransition);
}

// Goes by the load alone, with no check of its own for a lock. The flag is set along with the
// position, so that ScrollToLastPlayed counts from the first community grid.
void LevelSelectScreen::OnClickPlayCommunityLevel(const DCommunityLevel& level, int levelNum) {
  if (!LevelCommon::LoadCommunitySetLevel(level, levelNum)) return;
  SetLastLevelWasCommunity(true);
  SetLastLevelPlayed(levelNum);
  UIScreenManager::SwitchScreen(UIMenus::Game, kTransition);
}
