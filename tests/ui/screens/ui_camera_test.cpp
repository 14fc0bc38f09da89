// The UI is drawn by its own camera alone.
#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/scene/world.h"
#include "gameplay/camera/game_camera.h"
#include "support/headless_game.h"
#include "text/ui_root.h"

namespace {

// Drawn by the game camera as well, in world units, a widget in the middle of the
// screen covered the whole view and hid the customise screen's preview ball.
TEST(UiCamera, TheGameCameraLeavesTheUiLayerToTheUiCamera) {
  test_support::TempFolder folder("ui-camera");
  auto game = test_support::StartHeadlessGame(folder.Path());
  ASSERT_TRUE(game);
  engine::World& world = game->GetEngine().GetWorld();
  engine::GameObject* ui = nullptr;
  for (const auto& root : world.Roots()) {
    if (root->Name() == kUiRootName) ui = root.get();
  }
  ASSERT_TRUE(ui);
  const std::uint32_t uiLayer = 1u << ui->Layer();
  ASSERT_TRUE(GameCamera::Instance() && GameCamera::Instance()->Cam());
  EXPECT_EQ(GameCamera::Instance()->Cam()->CullingMask() & uiLayer, 0u);
  ASSERT_TRUE(ui->GetComponent<engine::Camera>());
  EXPECT_NE(ui->GetComponent<engine::Camera>()->CullingMask() & uiLayer, 0u);
}

}  // namespace
