// The customise and settings screens as a player uses them, by touches alone: points
// spent on a theme and a character outlast a relaunch, the badge tells of waiting
// points, and the held erase button wipes everything only when held.
#include <gtest/gtest.h>

#include <string>

#include "app/inspection.h"
#include "content/d_character.h"
#include "content/d_theme.h"
#include "content/sheet_characters.h"
#include "content/sheet_themes.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "services/publisher/mumbril.h"
#include "support/headless_game.h"
#include "text/language_names.h"
#include "text/translation.h"
#include "ui/screens/customise_alert.h"

namespace {

class Player {
 public:
  explicit Player(app::Game& game)
      : game_(game),
        platform_(static_cast<engine::HeadlessPlatform&>(game.GetEngine().GetPlatform())) {}

  void Wait(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) game_.Step();
  }
  // Holds the visible button of that name for `seconds`; false when there is none.
  bool Hold(const std::string& name, double seconds = 0.1) {
    for (const auto& button : app::Inspect(game_).buttons) {
      if (button.name != name) continue;
      Touch(engine::InputEvent::Type::PointerDown, button.pixels);
      Wait(seconds);
      Touch(engine::InputEvent::Type::PointerUp, button.pixels);
      Wait(0.05);
      return true;
    }
    return false;
  }
  bool Tap(const std::string& name) { return Hold(name); }
  std::string Screen() { return app::Inspect(game_).screen; }

 private:
  void Touch(engine::InputEvent::Type type, glm::vec2 at) {
    engine::InputEvent event;
    event.type = type;
    event.pointer = 1;
    event.position = at;
    platform_.Push(event);
  }
  app::Game& game_;
  engine::HeadlessPlatform& platform_;
};

constexpr double kScreenSeconds = 1.6;

// The badges the game carries whose picture shows now.
int ShownBadges(app::Game& game) {
  int shown = 0;
  for (CustomiseAlert* badge :
       game.GetEngine().GetWorld().FindAll<CustomiseAlert>(/*includeInactive=*/true)) {
    engine::ui::Image* image = badge->image.Get();
    if (badge->Object().ActiveInHierarchy() && image && image->Enabled()) ++shown;
  }
  return shown;
}

TEST(CustomiseJourney, PointsSpentOnAThemeAndACharacterOutlastARelaunch) {
  test_support::TempFolder folder("customise-journey");
  {
    auto game = test_support::StartHeadlessGame(folder.Path());
    Player player(*game);
    player.Wait(1.5);
    ASSERT_EQ(player.Screen(), "Home");
    EXPECT_EQ(ShownBadges(*game), 0);
    // Two writes over two thresholds: two points.
    GameSettings::SetCoinsCollected(3);
    GameSettings::SetCoinsCollected(6);
    ASSERT_EQ(GameSettings::UnlockPoints(), 2);

    ASSERT_TRUE(player.Tap("OnClickSettings"));
    player.Wait(kScreenSeconds);
    ASSERT_TRUE(player.Tap("BackButtonClicked"));
    player.Wait(kScreenSeconds);
    EXPECT_EQ(ShownBadges(*game), 1) << "the home screen's badge tells of the waiting points";

    ASSERT_TRUE(player.Tap("OnClickCustomise"));
    player.Wait(2.6);  // the preview ball has arrived
    ASSERT_EQ(player.Screen(), "Customise");
    ASSERT_TRUE(player.Tap("Theme2"));
    player.Wait(0.5);
    ASSERT_TRUE(player.Tap("Character2"));
    player.Wait(1.5);
    EXPECT_EQ(GameSettings::UnlockPoints(), 0);
  }
  auto game = test_support::StartHeadlessGame(folder.Path());
  Player(*game).Wait(1.5);
  EXPECT_EQ(&DTheme::Current(), &Data::Themes().Item(1));
  EXPECT_EQ(&DCharacter::Current(), &Data::Characters().Item(1));
  EXPECT_TRUE(GameSettings::CheckThemeUnlocked(&Data::Themes().Item(1)));
  EXPECT_TRUE(GameSettings::CheckCharacterUnlocked(&Data::Characters().Item(1)));
  EXPECT_EQ(GameSettings::CoinsCollected(), 6);
}

TEST(SettingsJourney, OnlyAHeldEraseWipesProgressAndTheGameTakesTheFirstThemeAgain) {
  test_support::TempFolder folder("erase-journey");
  auto game = test_support::StartHeadlessGame(folder.Path());
  Player player(*game);
  player.Wait(1.5);
  GameSettings::SetCoinsCollected(3);
  GameSettings::SetThemeUnlocked(Data::Themes().Item(6));
  DTheme::SetCurrent(Data::Themes().Item(6));
  DTheme::RefreshThemeItems();
  ASSERT_TRUE(player.Tap("OnClickSettings"));
  player.Wait(kScreenSeconds);
  ASSERT_EQ(player.Screen(), "Settings");

  ASSERT_TRUE(player.Tap("ResetGameData"));
  ASSERT_TRUE(player.Hold("ResetGameData", 1.2));
  EXPECT_EQ(GameSettings::CoinsCollected(), 3) << "a tap or a short press erases nothing";

  ASSERT_TRUE(player.Hold("ResetGameData", 2.2));
  EXPECT_EQ(GameSettings::CoinsCollected(), 0);
  EXPECT_EQ(&DTheme::Current(), &Data::Themes().Item(0));
  EXPECT_FALSE(GameSettings::CheckThemeUnlocked(&Data::Themes().Item(6)));
}

TEST(SettingsJourney, EachLanguageIsChosenByItsButtonAndSoundAndMusicMuteByTheirSwitches) {
  test_support::TempFolder folder("languages-journey");
  auto game = test_support::StartHeadlessGame(folder.Path());
  Player player(*game);
  player.Wait(1.5);
  ASSERT_TRUE(player.Tap("OnClickSettings"));
  player.Wait(kScreenSeconds);
  for (eLanguage language : kAllLanguages) {
    std::string name(LanguageName(language));
    ASSERT_TRUE(player.Tap("OnClickLanguages")) << name;
    player.Wait(kScreenSeconds);
    ASSERT_TRUE(player.Tap("Language_" + name)) << name;
    player.Wait(kScreenSeconds);
    EXPECT_EQ(DTranslation::Language(), language);
    EXPECT_EQ(player.Screen(), "Settings") << name;
  }

  ASSERT_TRUE(player.Tap("ToggleSound"));
  ASSERT_TRUE(player.Tap("ToggleMusic"));
  EXPECT_EQ(Mumbril::GameSoundFxVolume(), 0);
  EXPECT_EQ(Mumbril::GameMusicVolume(), 0);
  ASSERT_TRUE(player.Tap("ToggleMusic"));
  EXPECT_EQ(Mumbril::GameMusicVolume(), 1);
  EXPECT_EQ(Mumbril::GameSoundFxVolume(), 0);
}

}  // namespace
