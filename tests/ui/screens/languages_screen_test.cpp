// The language screen as a player uses it: every language's button named in its own
// language, a choice that switches the game and returns to settings, and the current
// language's button highlighted.
#include "ui/screens/languages_screen.h"

#include <gtest/gtest.h>

#include "app/scenes/languages.h"
#include "app/scenes/settings.h"
#include "content/sheet_themes.h"
#include "core/data.h"
#include "my_screens_fixture.h"
#include "text/sheet_copy.h"
#include "ui/theming/ui_themed_element.h"
#include "ui/widgets/ui_text.h"

namespace {

using Role = DTheme::ThemeElement;

// Both screens are built because a choice on the language screen leaves for settings. The
// constructor ends with the language screen open, so a test can tap or read it at once.
struct LanguagesTest : screens_test::ScreensTest {
  LanguageScreen* screen = nullptr;
  LanguagesTest() {
    app::BuildSettingsScreen(*ui);
    app::BuildLanguagesScreen(*ui);
    screen = UIScreenManager::GetMenu<LanguageScreen>(UIMenus::Languages);
    Open(UIMenus::Languages);
  }
  // Reads the theme role, not the colour, by path: "de" looks up
  // Screens/Languages/Language_deSlot/Language_de/Face. Neither the object nor its component is
  // checked for null, so the id must name a button that was built.
  Role FaceRole(const char* id) {
    std::string button = std::string("Language_") + id;
    return ui->Find("Screens/Languages/" + button + "Slot/" + button + "/Face")
        ->GetComponent<UIThemedElement>()
        ->element;
  }
  // The label sits under the face with a role of its own, so the two can be compared in a theme.
  Role LabelRole(const char* id) {
    std::string button = std::string("Language_") + id;
    return ui->Find("Screens/Languages/" + button + "Slot/" + button + "/Face/Name")
        ->GetComponent<UIThemedElement>()
        ->element;
  }
};

TEST_F(LanguagesTest, EveryLanguageIsNamedInItsOwnLanguageWithItsOwnFontSwitchOff) {
  // The index serves both as the label's slot and as the eLanguage value, so the label array has
  // to keep the order of the enum.
  for (int i = 0; i < LanguageScreen::kLanguageCount; ++i) {
    UIText* label = screen->languageLabels[static_cast<size_t>(i)].Get();
    ASSERT_NE(label, nullptr) << i;
    EXPECT_EQ(label->GetText(), Data::Copy().languages_languageNames().GetCopy(
                                    static_cast<DTranslation::eLanguage>(i)));
    EXPECT_FALSE(label->AutoFindFont());
  }
}

TEST_F(LanguagesTest, ChoosingJapaneseSwitchesTheGameReturnsAndHighlightsItNextTime) {
  Tap("Screens/Languages/Language_jaSlot/Language_ja");
  // Gives the cross-fade time to end before the current menu is read.
  Seconds(1.5);
  EXPECT_EQ(DTranslation::Language(), DTranslation::eLanguage::ja);
  EXPECT_EQ(UIScreenManager::CurrentMenu(), UIMenus::Settings);

  Open(UIMenus::Languages);
  EXPECT_EQ(FaceRole("ja"), Role::ui_superButton);
  EXPECT_EQ(FaceRole("en"), Role::ui_button);
  // Slot 0 is English. With Japanese now current, a label that followed the game's language would
  // no longer read "English".
  EXPECT_EQ(screen->languageLabels[0].Get()->GetText(), "English") << "still in its own name";
}

// Where a theme gives the highlight the plain button's colour, the current language's
// pill swaps its face and label colours instead.
TEST_F(LanguagesTest, TheCurrentLanguageStandsOutInThemesWhoseHighlightIsThePlainButton) {
  DTranslation::SetLanguage(DTranslation::eLanguage::en);
  for (const DTheme& theme : Data::Themes()) {
    DTheme::SetCurrent(theme);
    // Going by way of settings makes the next call a real opening, under the theme just set.
    Open(UIMenus::Settings);
    Open(UIMenus::Languages);
    // Colours are compared here because two different roles may give the same colour in some
    // theme.
    glm::vec4 chosen = theme.GetColorForTheme(FaceRole("en"));
    glm::vec4 plain = theme.GetColorForTheme(FaceRole("de"));
    EXPECT_NE(chosen, plain) << theme.id;
    // The name must also differ from its own face, or it couldn't be read on the pill.
    EXPECT_NE(theme.GetColorForTheme(LabelRole("en")), chosen) << theme.id;
  }
}

TEST_F(LanguagesTest, ChoosingTheCurrentLanguageAgainStillReturnsToSettings) {
  DTranslation::SetLanguage(DTranslation::eLanguage::en);
  Tap("Screens/Languages/Language_enSlot/Language_en");
  Seconds(1.5);
  EXPECT_EQ(DTranslation::Language(), DTranslation::eLanguage::en);
  EXPECT_EQ(UIScreenManager::CurrentMenu(), UIMenus::Settings);
}

}  // namespace
