// The customise tiles in the running game: each character tile shows its menu ball
// leaning into the tile at its tile scale, and every tap clicks like any button, with
// a refusal or an unlock sounding over the click.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/d_audio_set.h"
#include "content/d_character.h"
#include "content/sheet_characters.h"
#include "core/data.h"
#include "core/game_settings.h"

#include "engine/scene/game_object.h"
#include "engine/widgets/rect_transform.h"
#include "support/headless_game.h"
#include "support/touches.h"
#include "ui/screens/customise_button.h"
#include "ui/screens/customise_screen.h"

namespace {

constexpr double kScreenSeconds = 2.6;  // the screen is open and its preview ball at rest

struct CustomiseTileTest : ::testing::Test {
  test_support::TempFolder folder{"customise-tiles"};
  std::unique_ptr<app::Game> game = test_support::StartHeadlessGame(folder.Path());
  test_support::Player player{*game};
  CustomiseScreen* screen = nullptr;

  void SetUp() override {
    player.Wait(1.5);
    ASSERT_TRUE(player.Tap("OnClickCustomise", kScreenSeconds));
    screen = CustomiseScreen::Instance();
    ASSERT_NE(screen, nullptr);
  }
};

TEST_F(CustomiseTileTest, EveryCharacterTileLeansItsMenuBallIntoTheIconArea) {
  ASSERT_EQ(screen->characterButtons.size(), 13u);
  for (const auto& handle : screen->characterButtons) {
    CustomiseButton& tile = *handle.Get();
    engine::ui::RectTransform* area = tile.iconRoot.Get();
    ASSERT_NE(area, nullptr);
    engine::GameObject* ball = nullptr;
    for (const auto& child : area->Object().Children()) {
      if (child->ActiveSelf()) ball = child.get();
    }
    ASSERT_NE(ball, nullptr) << "the menu ball stands in for the plain one";
    EXPECT_FLOAT_EQ(ball->GetTransform().LocalScale().x, 0.35f);
    EXPECT_FLOAT_EQ(ball->GetTransform().LocalScale().y, 0.35f);
    EXPECT_FLOAT_EQ(ball->GetTransform().LocalRotation(), -45);
    auto* rect = ball->GetComponent<engine::ui::RectTransform>();
    ASSERT_NE(rect, nullptr);
    for (int axis : {0, 1}) {
      EXPECT_NEAR(rect->OffsetMin()[axis], area->OffsetMin()[axis], 1e-4f);
      EXPECT_NEAR(rect->OffsetMax()[axis], area->OffsetMax()[axis], 1e-4f);
    }
  }
}

// The clip positions of the sound table's button rows.
constexpr int kClick = 0;  // UI_Positive1
constexpr int kFail = 2;   // UI_ButtonFail1
constexpr int kUnlock = 3;

TEST_F(CustomiseTileTest, EveryTapClicksAndARefusalOrAnUnlockSoundsOverTheClick) {
  std::vector<int> heard;
  DAudioSet::SetSoundOutput([&](int clip, float) { heard.push_back(clip); });
  const struct {
    const char* tile;
    int points;
    std::vector<int> sounds;  // in any order
    const char* what;
  } taps[] = {
      {"Character1", 0, {kClick}, "the current character: the choice stands"},
      {"Character2", 0, {kClick, kFail}, "locked, and no point to open it"},
      {"Character2", 1, {kClick, kUnlock}, "locked, and a point opens it"},
      {"Character1", 0, {kClick}, "an open character is chosen"},
  };
  for (const auto& tap : taps) {
    GameSettings::SetUnlockPoints(tap.points);
    heard.clear();
    ASSERT_TRUE(player.Tap(tap.tile, kScreenSeconds)) << tap.what;
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, tap.sounds) << tap.what;
  }
  EXPECT_EQ(&DCharacter::Current(), &Data::Characters().Item(0));
  EXPECT_TRUE(GameSettings::CheckCharacterUnlocked(&Data::Characters().Item(1)));
  DAudioSet::SetSoundOutput(nullptr);
}

}  // namespace
