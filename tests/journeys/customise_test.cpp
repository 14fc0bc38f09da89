// The customise and settings screens as a player uses them, by touches alone: points
// spent on a theme and a character outlast a relaunch, the badge tells of waiting
// points, and the held erase button wipes everything only when held.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/inspection.h"
#include "content/d_character.h"
#include "content/d_theme.h"
#include "content/sheet_characters.h"
#include "content/sheet_themes.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "engine/graphics/camera.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "gameplay/ball/ball.h"
#include "gameplay/ball/player_line_drawer.h"
#include "gameplay/level/level_common.h"
#include "gameplay/props/pickup.h"
#include "services/publisher/mumbril.h"
#include "support/headless_game.h"
#include "support/touches.h"
#include "text/language_names.h"
#include "text/translation.h"
#include "ui/screens/customise_alert.h"

namespace {

using test_support::Player;

constexpr double kScreenSeconds = 1.6;

// A player who aims every bounce at the nearest coin ahead. It reads the level to aim
// but plays only by drawing lines with one finger, each drawn over a tenth of a second.
class CoinSeeker {
 public:
  static constexpr float kLineLength = 7;  // world units: a bounce of about 10 units a second
  static constexpr float kGravity = 10;
  static constexpr float kLead = 0.25f;  // seconds from the finger down to the contact
  static constexpr int kDrawFrames = 6;

  CoinSeeker(app::Game& game, Player& player) : game_(game), player_(player) {}

  // Plays the running level until it ends or `seconds` pass.
  void Play(double seconds) {
    bool first = true;
    bool rising = false;
    for (int frame = 0; frame < seconds * 60; ++frame) {
      LevelCommon* level = LevelCommon::CurrentLevel();
      if (!level || level->didBallDie() || level->didWinLevel()) return;
      Ball* ball = level->ball();
      engine::Rigidbody2D* body = ball ? ball->BallRigidBody() : nullptr;
      if (!body) return;
      glm::vec2 v = body->Velocity();
      if (v.y > 0) rising = true;
      if (first ||
          (rising && v.y < -2 && (body->Position().y < middle_ + kBounceBelow || v.y < -7))) {
        Bounce(body->Position(), first ? glm::vec2(0) : v);
        first = false;
        rising = false;
        frame += kDrawFrames;
        continue;
      }
      game_.Step();
    }
  }

 private:
  static constexpr float kBounceBelow = 0;
  static constexpr float kHop = 5;           // world units along the track
  static constexpr float kFlattest = 1.05f;  // radians above the horizontal
  static constexpr float kSteepest = 1.4f;
  static constexpr float kClearance = 0.6f;  // the ball's radius and a little more

  void Bounce(glm::vec2 at, glm::vec2 velocity) {
    glm::vec2 contact = at + velocity * kLead + glm::vec2(0, -0.5f * kGravity * kLead * kLead);
    glm::vec2 target = Target(contact);
    float speed = PlayerLineDrawer::BouncinessFor(kLineLength);
    float dx = std::max(target.x - contact.x, 0.5f), dy = target.y - contact.y;
    float s2 = speed * speed;
    float disc = s2 * s2 - kGravity * (kGravity * dx * dx + 2 * dy * s2);
    // The flatter of the two throws through the target, kept steep enough to stay slow.
    float angle = disc < 0 ? kSteepest : std::atan((s2 - std::sqrt(disc)) / (kGravity * dx));
    angle = std::clamp(angle, kFlattest, kSteepest);
    glm::vec2 normal(std::cos(angle), std::sin(angle));
    glm::vec2 along(normal.y, -normal.x);
    glm::vec2 centre = contact - normal * kClearance;
    glm::vec2 from = centre - along * (kLineLength / 2), to = centre + along * (kLineLength / 2);
    // In world units, as the camera moves on while the finger draws.
    player_.Down(Pixels(from));
    for (int i = 1; i <= kDrawFrames; ++i) {
      game_.Step();
      player_.MoveTo(Pixels(from + (to - from) * (static_cast<float>(i) / kDrawFrames)));
    }
    player_.Up(Pixels(to));
    game_.Step();
  }

  // The nearest coin ahead when it is within one hop, else a hop toward it (or along the
  // middle of the track).
  glm::vec2 Target(glm::vec2 from) {
    glm::vec2 goal(from.x + kHop, middle_);
    float nearest = 1e9f;
    for (Pickup* coin : game_.GetEngine().GetWorld().FindAll<Pickup>()) {
      glm::vec2 at(coin->GetTransform().Position());
      float ahead = at.x - from.x;
      if (ahead > 1 && ahead < nearest) nearest = ahead, goal = at;
    }
    // Coins sit near the middle of the track: follow it up and down with them.
    if (nearest < 1e9f) middle_ = goal.y;
    if (goal.x - from.x > kHop + 1) goal = {from.x + kHop, goal.y};
    return goal;
  }

  glm::vec2 Pixels(glm::vec2 world) {
    glm::vec3 screen = engine::Camera::Main()->WorldToScreenPoint(glm::vec3(world, 0));
    return {screen.x, screen.y};
  }

  app::Game& game_;
  Player& player_;
  float middle_ = 0;  // world height of the track's middle, as the coins tell it
};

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

// On the customise screen with two points waiting: one buys the second theme, the
// other the second character.
void SpendBothPointsOnTheSecondThemeAndCharacter(Player& player) {
  ASSERT_EQ(player.Screen(), "Customise");
  ASSERT_TRUE(player.Tap("Theme2"));
  player.Wait(0.5);
  ASSERT_TRUE(player.Tap("Character2"));
  player.Wait(1.5);
  EXPECT_EQ(GameSettings::UnlockPoints(), 0);
}

// Starts the game again on `folder` and checks that both purchases stand; the game is
// returned for further checks.
std::unique_ptr<app::Game> RelaunchWithTheSecondThemeAndCharacter(
    const test_support::TempFolder& folder) {
  auto game = test_support::StartHeadlessGame(folder.Path());
  Player(*game).Wait(1.5);
  EXPECT_EQ(&DTheme::Current(), &Data::Themes().Item(1));
  EXPECT_EQ(&DCharacter::Current(), &Data::Characters().Item(1));
  EXPECT_TRUE(GameSettings::CheckThemeUnlocked(&Data::Themes().Item(1)));
  EXPECT_TRUE(GameSettings::CheckCharacterUnlocked(&Data::Characters().Item(1)));
  return game;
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
    ASSERT_NO_FATAL_FAILURE(SpendBothPointsOnTheSecondThemeAndCharacter(player));
  }
  auto game = RelaunchWithTheSecondThemeAndCharacter(folder);
  EXPECT_EQ(GameSettings::CoinsCollected(), 6);
}

// Each choice sends the last ball out while the new one drops in; the new one must come
// to rest, or the tiles stay deaf to every later choice.
TEST(CustomiseJourney, EveryNewBallComesToRestSoThePlayerCanChooseAgainAndAgain) {
  test_support::TempFolder folder("customise-choices");
  auto game = test_support::StartHeadlessGame(folder.Path());
  Player player(*game);
  player.Wait(1.5);
  GameSettings::SetUnlockPoints(2);
  ASSERT_TRUE(player.Tap("OnClickCustomise"));
  player.Wait(2.6);
  for (int tile : {2, 3, 1, 3}) {
    ASSERT_TRUE(player.Tap("Character" + std::to_string(tile)));
    player.Wait(2);
    EXPECT_EQ(&DCharacter::Current(), &Data::Characters().Item(tile - 1)) << tile;
  }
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

TEST(CustomiseJourney, CoinsEarnedInPlayOpenAThemeAndACharacterThatOutlastARelaunch) {
  test_support::TempFolder folder("coins-journey");
  {
    auto game = test_support::StartHeadlessGame(folder.Path());
    Player player(*game);
    player.Wait(1.5);
    ASSERT_TRUE(player.Tap("OnClickPlay"));
    player.Wait(kScreenSeconds);
    ASSERT_TRUE(player.Tap("OnClickSetLevels"));
    player.Wait(kScreenSeconds);
    ASSERT_TRUE(player.Tap("Level1"));
    player.Wait(2.5);
    ASSERT_EQ(player.Screen(), "Game");
    CoinSeeker(*game, player).Play(60);
    player.Wait(3);
    ASSERT_EQ(player.Screen(), "GameEnd");
    ASSERT_GE(GameSettings::CoinsCollected(), 3) << "the first level's coins";
    EXPECT_EQ(ShownBadges(*game), 1) << "the game-end screen's badge tells of the point";

    // On through the next levels until a second point is earned.
    for (int level = 2; level <= 4 && GameSettings::UnlockPoints() < 2; ++level) {
      player.Wait(3);  // the crown lands before the buttons come back
      ASSERT_TRUE(player.Tap("OnClickNextLevel")) << player.Buttons();
      player.Wait(2.5);
      ASSERT_EQ(player.Screen(), "Game") << "level " << level;
      CoinSeeker(*game, player).Play(60);
      player.Wait(3);
      ASSERT_EQ(player.Screen(), "GameEnd") << "level " << level;
    }
    ASSERT_EQ(GameSettings::UnlockPoints(), 2) << GameSettings::CoinsCollected() << " coins";

    player.Wait(3);  // the crown lands before the buttons come back
    ASSERT_TRUE(player.Tap("OnClickCustomise")) << player.Buttons();
    player.Wait(2.6);
    ASSERT_NO_FATAL_FAILURE(SpendBothPointsOnTheSecondThemeAndCharacter(player));
  }
  RelaunchWithTheSecondThemeAndCharacter(folder);
}

}  // namespace
