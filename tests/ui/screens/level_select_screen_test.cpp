/*
 * Builds the set-level and minimum-bounce select screens without the rest of the game and checks
 * their layout, scrolling, locks and tiles. The tests write records and preferences first, then
 * open or refresh a screen and read its widgets. Both screens are the same class, reached through
 * the screen manager under different menu ids. Tiles are indexed in one line: set levels at 0 to
 * 119, then the community levels from 120.
 */
#include "ui/screens/level_select_screen.h"

#include <gtest/gtest.h>

#include "app/scenes/level_select.h"
#include "app/templates/ui_kit.h"
#include "content/d_theme.h"
#include "content/sheet_minimum_bounce_levels.h"
#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "core/timers.h"
#include "engine/widgets/button.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "menus_fixture.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/screens/level_set_grid.h"
#include "ui/screens/level_tile.h"
#include "ui/screens/locked_panel.h"

namespace {

// The timers and the UI root are made before the screens, which are then fetched from the manager
// by menu id. Nothing is opened here, so a test can read the bare layout or write its records
// before calling Open.
struct LevelSelect : menus_test::MenusTest {
  LevelSelect() {
    world.CreateObject("_Core").AddComponent<Timers>();
    ui = &app::BuildUiRoot(world);
    app::BuildLevelSelectScreens(*ui);
    screen = UIScreenManager::GetMenu<LevelSelectScreen>(UIMenus::LevelSelect);
    minBounce = UIScreenManager::GetMenu<LevelSelectScreen>(UIMenus::MinimumBounceLevelSelect);
  }
  // The manager opens home on its first frames; the screen is switched to from there.
  void Open(UIMenus menu) {
    // 90 frames of 1/60 s are 1.5 s. The wait is needed only while no menu is current; a second
    // Open in the same test goes straight to the switch.
    if (UIScreenManager::CurrentMenu() == UIMenus::None) Frames(90);
    UIScreenManager::SwitchScreen(menu, 2);
    Frames(90);
    ASSERT_EQ(UIScreenManager::CurrentMenu(), menu);
  }
  float GridX(int grid) {
    return screen->LevelSetGrids()[grid]->rectTransform->AnchoredPosition().x;
  }
  engine::GameObject* ui = nullptr;
  LevelSelectScreen* screen = nullptr;
  LevelSelectScreen* minBounce = nullptr;
};

TEST_F(LevelSelect, LaysTheSetLineOutOnceWithGapsBeforeEachNewKindOfSet) {
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->LevelSetGrids().size(), 11u);
  // Neighbouring sets lie 760 apart, with 40 more before grids 7 and 10: 4930 to 5730 and 7250 to
  // 8050 are steps of 800. Grid 7 starts the hard sets (level 84 = 7 * 12) and grid 10 holds the
  // community levels.
  const float expected[] = {370, 1130, 1890, 2650, 3410, 4170, 4930, 5730, 6490, 7250, 8050};
  for (int grid = 0; grid < 11; ++grid) EXPECT_FLOAT_EQ(GridX(grid), expected[grid]) << grid;
  EXPECT_FLOAT_EQ(screen->scrollContainer->SizeDelta().x, 8610);
  // Ten sets of twelve levels and three community levels.
  EXPECT_EQ(screen->LevelButtons().size(), 123u);
  // Rows "7" to "10" open by crowns and carry a lock panel each.
  EXPECT_EQ(screen->LockedPanels().size(), 4u);
  LevelSetGrid& first = *screen->LevelSetGrids()[0];
  EXPECT_EQ(first.minLevel, 0);
  EXPECT_EQ(first.maxLevel, 11);
  glm::vec2 corner = screen->LevelButtons()[0]->rectTransform->AnchoredPosition();
  glm::vec2 last = screen->LevelButtons()[11]->rectTransform->AnchoredPosition();
  // The twelfth tile lies 540 to the right of the first and 360 below it, which fits four columns
  // and three rows at a step of 180.
  EXPECT_EQ(corner, glm::vec2(90, -145));
  EXPECT_EQ(last, glm::vec2(630, -505));
  EXPECT_EQ(minBounce->LevelButtons().size(), 12u);
  EXPECT_EQ(minBounce->LevelButtons()[11]->rectTransform->AnchoredPosition(), glm::vec2(265, -500));
}

TEST_F(LevelSelect, AFreshInstallShowsOnlyTheFirstLevelOpenAndNumbersEveryTile) {
  Open(UIMenus::LevelSelect);
  const auto& tiles = screen->LevelButtons();
  EXPECT_TRUE(tiles[0]->unplayedRoot->ActiveSelf());
  EXPECT_TRUE(tiles[1]->lockedRoot->ActiveSelf());
  // Numbers start at 1 and are padded to two digits, so tile 0 reads "01" while tile 119 reads
  // "120" in full.
  EXPECT_EQ(tiles[0]->unplayedLevelNumber->GetText(), "01");
  EXPECT_EQ(tiles[8]->lockedLevelNumber->GetText(), "09");
  EXPECT_EQ(tiles[119]->lockedLevelNumber->GetText(), "120");
  // Community levels open by totals nobody reports here: locked, 0 against the cost.
  auto* valley = dynamic_cast<CommunityLevelButton*>(tiles[120].Get());
  ASSERT_NE(valley, nullptr);
  EXPECT_EQ(valley->unlockProgressText->GetText(), "0/10,000");
  // The line stays at its start.
  EXPECT_FLOAT_EQ(screen->scrollContainer->AnchoredPosition().x, 0);
  EXPECT_TRUE(screen->LevelSetGrids()[0]->Object().ActiveSelf());
}

TEST_F(LevelSelect, ScrollsToTheLastLevelPlayedAndIgnoresOneThatNamesNoLevel) {
  struct Case {
    int stored;
    bool community;
    int grid;  // -1: the line stays where it is
  };
  // Level 30 is in grid 2 (30 / 12), and any community level is in grid 10. 500 is past the set
  // levels and 9 past the three community levels, so neither may move the line.
  const Case cases[] = {
      {30, false, 2}, {2, true, 10}, {7, false, 0}, {500, false, -1}, {9, true, -1}};
  for (const Case& c : cases) {
    // An offset the scroll would not arrive at by itself, so a line left alone can be told from
    // one sent back to 0.
    screen->scrollContainer->SetAnchoredPosition({-123, 0});
    GameSettings::SetPrefs<int>("last_played", c.stored);
    GameSettings::SetPrefs<bool>("last_community", c.community);
    screen->UpdateButtonStates(true);
    // The chosen grid is brought to x = 540, three quarters of 720. Grid 2 gives 540 - 1890 =
    // -1350, and grid 0 gives 540 - 370 = 170, so the result is not held at 0 at the start of the
    // line.
    float expected = c.grid < 0 ? -123 : 0.75f * 720 - GridX(c.grid);
    EXPECT_FLOAT_EQ(screen->scrollContainer->AnchoredPosition().x, expected) << c.stored;
  }
}

TEST_F(LevelSelect, ALockedLevelDoesNotStartAndTheLockPanelsCountCrowns) {
  Open(UIMenus::LevelSelect);
  screen->OnClickPlayLevel(5);
  // A refused level leaves no trace: it isn't stored as the last one played, and no switch to
  // another screen is pending.
  EXPECT_EQ(GameSettings::GetPrefs<int>("last_played", -1), -1);
  EXPECT_EQ(UIScreenManager::NextMenu(), UIMenus::None);
  LevelSetLockedPanel& first = *screen->LockedPanels()[0];
  EXPECT_TRUE(first.Object().ActiveSelf());
}

// What the records say, as each kind of tile shows it: the pickups of a finished level
// or its crown, the set's own colours, the goal of a minimum-bounce level, and a
// community level's progress toward opening.
TEST_F(LevelSelect, EachTileShowsItsStateFromItsRecords) {
  using Role = DTheme::ThemeElement;
  // Records are kept by level id while tiles are found by position, so each position is turned
  // into its id first.
  auto id = [](int level) { return Data::SetLevels().Item(level).id; };
  ScoreManager::SetLevelCompleted(id(0));
  // Pickups 0 and 2 are collected and 1 is left out, so the icons must show which ones were taken
  // and not just how many.
  ScoreManager::SetCollectedForSetLevel(id(0), 0);
  ScoreManager::SetCollectedForSetLevel(id(0), 2);
  for (int level : {1, 84}) {  // 84 opens the first hard set
    ScoreManager::SetLevelCompleted(id(level));
    // All three pickups on a finished level earn the crown.
    for (int k = 0; k < 3; ++k) ScoreManager::SetCollectedForSetLevel(id(level), k);
  }
  // Played but not finished: this tile should show its deaths and no pickups.
  ScoreManager::SetLevelPlayed(id(2));
  for (int death = 0; death < 3; ++death) ScoreManager::IncrementDeathsForSetLevel(id(2));
  const auto& bounceLevels = Data::MinimumBounceLevels();
  ScoreManager::SetMinBounceLevelComplete(bounceLevels.Item(1).id);
  GameSettings::SetGlobalPickups(2500);
  // Every record is written before this opening, and the tiles are read afterwards with no further
  // refresh.
  Open(UIMenus::LevelSelect);

  const auto& tiles = screen->LevelButtons();
  auto background = [](LevelButton& tile) { return tile.bgImage->Color(); };
  // Expected colours are looked up by role in the current theme, so the checks don't depend on
  // that theme's actual values.
  auto colour = [](Role role) { return DTheme::Current().GetColorForTheme(role); };
  LevelButton& twoPickups = *tiles[0];
  EXPECT_TRUE(twoPickups.playedRoot->ActiveSelf());
  EXPECT_TRUE(twoPickups.progressContainer->ActiveSelf());
  EXPECT_FALSE(twoPickups.crownIcon->Object().ActiveSelf());
  const bool expected[] = {true, false, true};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(twoPickups.progressIcons[k]->Art(),
              expected[k] ? twoPickups.completeProgressSprite : twoPickups.incompleteProgressSprite)
        << k;
  }
  EXPECT_EQ(background(twoPickups), colour(Role::ui_levelComplete1));
  for (int level : {1, 84}) {
    LevelButton& perfect = *tiles[level];
    // The crown takes the place of the three pickup icons; the two are not shown together.
    EXPECT_FALSE(perfect.progressContainer->ActiveSelf()) << level;
    EXPECT_TRUE(perfect.crownIcon->Object().ActiveSelf()) << level;
  }
  EXPECT_EQ(background(*tiles[1]), colour(Role::ui_levelComplete2));
  // Level 84 has the same record as level 1, so the different role comes from its set alone.
  EXPECT_EQ(background(*tiles[84]), colour(Role::ui_hardLevelComplete2));
  LevelButton& started = *tiles[2];
  EXPECT_TRUE(started.playedRoot->ActiveSelf());
  EXPECT_FALSE(started.progressContainer->ActiveSelf());
  EXPECT_EQ(started.deathCount->GetText(), "3");

  auto* valley = dynamic_cast<CommunityLevelButton*>(tiles[120].Get());
  ASSERT_NE(valley, nullptr);
  EXPECT_TRUE(valley->lockedRoot->ActiveSelf());
  EXPECT_EQ(valley->unlockProgressText->GetText(), "2,500/10,000");
  // 2,500 of 10,000 fills a quarter of the bar.
  EXPECT_FLOAT_EQ(valley->unlockProgressBar->FillAmount(), 0.25f);

  Open(UIMenus::MinimumBounceLevelSelect);
  auto* fresh = dynamic_cast<MinBounceLevelButton*>(minBounce->LevelButtons()[0].Get());
  auto* done = dynamic_cast<MinBounceLevelButton*>(minBounce->LevelButtons()[1].Get());
  ASSERT_NE(fresh, nullptr);
  ASSERT_NE(done, nullptr);
  // Unlike a set level, a minimum-bounce level never played already shows its played face, with 0
  // deaths and its goal.
  EXPECT_TRUE(fresh->playedRoot->ActiveSelf());
  EXPECT_EQ(fresh->deathCount->GetText(), "0");
  EXPECT_EQ(fresh->goalText->GetText(), std::to_string(bounceLevels.Item(0).bounceTarget));
  EXPECT_EQ(background(*fresh), colour(Role::ui_panel));
  // Once the level is finished, the crown replaces the goal.
  EXPECT_FALSE(done->goalContainer->ActiveSelf());
  EXPECT_TRUE(done->crownIcon->Object().ActiveSelf());
  EXPECT_EQ(background(*done), colour(Role::ui_levelComplete2));
}

}  // namespace
