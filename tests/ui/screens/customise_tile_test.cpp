// The customise tiles in the running game: each character tile shows its menu ball
// leaning into the tile at its tile scale.
#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
