// The customise screen as a player meets it: the progress toward the next unlock
// point, tiles that show whether a point can open them, unlocking and choosing, and
// the badge that tells of waiting points.
#include "ui/screens/customise_screen.h"

#include <gtest/gtest.h>

#include "app/scenes/customise.h"
#include "content/d_character.h"
#include "content/sheet_characters.h"
#include "content/sheet_themes.h"
#include "core/data.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "my_screens_fixture.h"
#include "ui/screens/customise_alert.h"
#include "ui/screens/customise_button.h"
#include "ui/widgets/ui_text.h"

namespace {

// Drives the customise screen through the fixture's ui: a test sets coins or unlock points in
// GameSettings, calls RefreshButtons or clicks a tile, and reads the outcome back from the widgets
// and from GameSettings. Build has to run before the helpers, which go through screen, null until
// then. Characters and themes are two lists of tiles that draw on one count of points. The last
// test leaves the screen out and checks the badge on a button of its own.
struct CustomiseTest : screens_test::ScreensTest {
  CustomiseScreen* screen = nullptr;
  void Build() {
    app::BuildCustomiseScreen(*ui);
    screen = CustomiseScreen::Instance();
    ASSERT_NE(screen, nullptr);
    Open(UIMenus::Customise);
    ASSERT_EQ(UIScreenManager::CurrentMenu(), UIMenus::Customise);
  }
  std::string Counter() { return screen->nextUnlockCounter.Get()->GetText(); }
  float Fill() { return screen->nextUnlockFillBar.Get()->FillAmount(); }
  CustomiseButton& Character(int i) {
    return *screen->characterButtons[static_cast<size_t>(i)].Get();
  }
  CustomiseButton& Theme(int i) { return *screen->themeButtons[static_cast<size_t>(i)].Get(); }
  static bool Shown(const engine::Handle<engine::GameObject>& object) {
    return object.Get()->ActiveSelf();
  }
};

// The bar shows the share of the way from the previous threshold to the next: 1 coin gives (1 - 0)
// / (3 - 0), a third, while 12 coins stand at the start of the stretch from 12 to 21 and give 0.
TEST_F(CustomiseTest, TheCounterAndBarFollowTheCoinTotalUpToAndBeyondTheLastThreshold) {
  const struct {
    int coins;
    const char* counter;
    float fill;
  } cases[] = {
      {1, "1/3", 1.0f / 3},  // below the first threshold the previous amount is 0
      {12, "12/21", 0},      // exactly on a threshold: nothing toward the next yet
      {3111, "3111", 1},     // the last threshold: the total alone, the bar full
      {5000, "5000", 1},
  };
  Build();
  for (const auto& c : cases) {
    GameSettings::SetCoinsCollected(c.coins);
    screen->RefreshButtons();
    // The widgets are read four seconds after the refresh, when they must have settled on the new
    // total.
    Seconds(4);
    EXPECT_EQ(Counter(), c.counter) << c.coins;
    EXPECT_NEAR(Fill(), c.fill, 0.01f) << c.coins;
  }
}

TEST_F(CustomiseTest, LockedTilesShowWhetherAPointCanOpenThemAndTheLastPointIsSpentOnce) {
  Build();
  // The sizes come first because the tile helpers index these lists without a check of their own.
  ASSERT_EQ(screen->characterButtons.size(), 13u);
  ASSERT_EQ(screen->themeButtons.size(), 12u);
  EXPECT_TRUE(Shown(Character(1).lockedRoot));
  EXPECT_FALSE(Shown(Character(1).unlockableRoot));
  EXPECT_TRUE(Shown(Character(0).unlockedRoot));

  Character(1).OnClick();  // no point: nothing opens
  EXPECT_FALSE(GameSettings::CheckCharacterUnlocked(Character(1).character));

  GameSettings::SetUnlockPoints(1);
  screen->RefreshButtons();
  EXPECT_TRUE(Shown(Theme(2).unlockableRoot));
  // No RefreshButtons follows: the click alone must spend the point, choose the theme and bring
  // the other tiles up to date.
  Theme(2).OnClick();
  EXPECT_TRUE(GameSettings::CheckThemeUnlocked(Theme(2).theme));
  // Compared by address: the current theme must be the very object the tile points to.
  EXPECT_EQ(&DTheme::Current(), Theme(2).theme);
  EXPECT_EQ(GameSettings::UnlockPoints(), 0);
  EXPECT_TRUE(Shown(Theme(2).selectedBackground));
  EXPECT_FALSE(Shown(Theme(0).selectedBackground));
  EXPECT_TRUE(Shown(Theme(3).lockedRoot)) << "the others lock again at once";
  EXPECT_TRUE(Shown(Character(1).lockedRoot));
}

TEST_F(CustomiseTest, ThePointsShowOnlyWhileThereAreAnyAndTheProgressHidesWhenAllIsOpen) {
  Build();
  EXPECT_TRUE(Shown(screen->lockImage));
  EXPECT_FALSE(Shown(screen->unlockPointsRoot));
  GameSettings::SetUnlockPoints(2);
  for (const auto& character : Data::Characters()) GameSettings::SetCharacterUnlocked(character);
  screen->RefreshButtons();
  EXPECT_TRUE(Shown(screen->unlockProgressContainer)) << "themes are still locked";
  for (const auto& theme : Data::Themes()) GameSettings::SetThemeUnlocked(theme);
  // Set again after the unlocking, so that the 2 expected below does not depend on what the loops
  // did to the count.
  GameSettings::SetUnlockPoints(2);
  screen->RefreshButtons();
  EXPECT_FALSE(Shown(screen->unlockProgressContainer));
  EXPECT_FALSE(Shown(screen->lockImage));
  EXPECT_EQ(screen->unlockPointsCount.Get()->GetText(), "2");
}

TEST_F(CustomiseTest, ABadgeShowsOnlyWhenPointsWaitAsItAppears) {
  app::ButtonParts holder = app::RoundButton(*ui, "OnClickCustomise", app::Icon::Customise,
                                             app::Centre(0, 0), std::function<void()>());
  app::AddCustomiseBadge(holder);
  engine::GameObject* badge = holder.feel->Object().Find("CustomiseAlertSlot");
  // Either object will do, as long as the alert component sits on the one found.
  if (!badge) badge = holder.feel->Object().Find("CustomiseAlert");
  ASSERT_NE(badge, nullptr);
  auto* alert = badge->GetComponent<CustomiseAlert>();
  EXPECT_FALSE(alert->image.Get()->Enabled());
  GameSettings::SetUnlockPoints(1);
  // The badge takes its state as it appears, so it is hidden and shown again to meet the new
  // point.
  badge->SetActive(false);
  badge->SetActive(true);
  EXPECT_TRUE(alert->image.Get()->Enabled());
  EXPECT_TRUE(alert->icon.Get()->Enabled());
}

}  // namespace
