// The settings screen as the player uses it: the erase that needs a long press, the
// links that go to the device's opener, and the version it shows.
#include "ui/screens/settings_screen.h"

#include <gtest/gtest.h>

#include "app/scenes/settings.h"
#include "content/sheet_links.h"
#include "content/sheet_themes.h"
#include "core/data.h"
#include "engine/scene/log.h"
#include "my_screens_fixture.h"
#include "ui/widgets/svg_image.h"
#include "ui/widgets/ui_text.h"

namespace {

using Role = DTheme::ThemeElement;

// Path from the UI root, shared by Tap and Hold. The button sits in a slot object that bears its
// name plus "Slot", so renaming either one breaks the lookup.
constexpr const char* kErase = "Screens/Settings/ResetGameDataSlot/ResetGameData";

struct SettingsTest : screens_test::ScreensTest {
  SettingsScreen* screen = nullptr;
  // The order matters: the screen has to be built before GetMenu can find it, and it is opened
  // last so that every test starts with it showing.
  SettingsTest() {
    app::BuildSettingsScreen(*ui);
    screen = UIScreenManager::GetMenu<SettingsScreen>(UIMenus::Settings);
    Open(UIMenus::Settings);
  }
  glm::vec4 PanelColour() {
    return ui->Find("Screens/Settings/Panel")->GetComponent<SvgImage>()->Color();
  }
};

TEST_F(SettingsTest, ATapOrAShortPressOnEraseKeepsTheProgress) {
  ASSERT_EQ(UIScreenManager::CurrentMenu(), UIMenus::Settings);
  GameSettings::SetCoinsCollected(40);
  Tap(kErase);
  // 1.5 seconds stays short of the two that the erase needs, so the 40 coins must survive the tap
  // and this press in turn.
  Hold(kErase, 1.5);
  EXPECT_EQ(GameSettings::CoinsCollected(), 40);
}

TEST_F(SettingsTest, HoldingEraseForTwoSecondsErasesAndRecoloursTheGame) {
  const DTheme& other = Data::Themes().Item(3);
  GameSettings::SetThemeUnlocked(other);
  DTheme::SetCurrent(other);
  DTheme::RefreshThemeItems();
  GameSettings::SetCoinsCollected(40);
  // Shows that theme 3 really reached the panel. Without this the colour check after the erase
  // could pass on a panel that had never left theme 0.
  ASSERT_EQ(PanelColour(), other.GetColorForTheme(Role::ui_panel));

  // 2.2 seconds leaves a small margin over the two-second limit.
  Hold(kErase, 2.2);
  EXPECT_EQ(GameSettings::CoinsCollected(), 0);
  // Compares addresses: the current theme must be the sheet's own first item, not just one with
  // equal colours.
  EXPECT_EQ(&DTheme::Current(), &Data::Themes().Item(0));
  // The test does not call RefreshThemeItems after the hold, so the erase itself has to recolour
  // the open screen.
  EXPECT_EQ(PanelColour(), Data::Themes().Item(0).GetColorForTheme(Role::ui_panel))
      << "the screen keeps the erased theme's colours";
}

TEST_F(SettingsTest, EachLinkButtonHandsItsAddressToTheOpener) {
  const struct {
    const char* button;
    std::string url;
  } cases[] = {
      {"OnClickTwitter", Data::Links().SocialTwitter().url},
      {"OnClickFacebook", Data::Links().SocialFacebook().url},
      {"OnClickWeb", Data::Links().KorvSite().url},
      {"OnClickMusic", Data::Links().MusicLink().url},
      {"OnClickCredits", "https://www.quibbly.example/press/sheet.php?p=quibbly#credits"},
  };
  for (const auto& c : cases) {
    // Emptied each round, so a size of 1 means that this button asked exactly once.
    platform->asked.clear();
    // For the first case this gives "Screens/Settings/OnClickTwitterSlot/OnClickTwitter".
    Tap(std::string("Screens/Settings/") + c.button + "Slot/" + c.button);
    ASSERT_EQ(platform->asked.size(), 1u) << c.button;
    EXPECT_EQ(platform->asked[0], c.url) << c.button;
  }
}

TEST_F(SettingsTest, WithNothingToOpenLinksTheGameLogsItAndGoesOn) {
  platform->canOpen = false;
  int warnings = 0;
  // The listener holds a reference to the local counter, so it has to be removed before the test
  // returns.
  int listener = engine::AddLogListener([&](engine::LogLevel level, std::string_view) {
    if (level == engine::LogLevel::Warning) ++warnings;
  });
  Tap("Screens/Settings/OnClickWebSlot/OnClickWeb");
  Tap("Screens/Settings/OnClickSupportSlot/OnClickSupport");
  engine::RemoveLogListener(listener);
  // A refused link is still asked for: two taps give two requests and one warning each, and the
  // player stays on the settings screen.
  EXPECT_EQ(platform->asked.size(), 2u);
  EXPECT_EQ(warnings, 2);
  EXPECT_EQ(UIScreenManager::CurrentMenu(), UIMenus::Settings);
}

TEST_F(SettingsTest, ShowsTheVersionAndLeadsHome) {
  EXPECT_EQ(screen->version.Get()->GetText(), "v1.0.2.110");
  EXPECT_EQ(screen->GetBackScreen(), UIMenus::Home);
}

}  // namespace
