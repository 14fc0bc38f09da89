// The home screen as the player reaches it: the menu at the camera's start zoom, the
// level scene's outer wall drawn first while it shows, the page buttons that leave
// the screen where it is, and the logo's ball.
#include "ui/screens/home_screen.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/d_character.h"
#include "content/sheet_characters.h"
#include "core/assets.h"
#include "core/data.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "gameplay/camera/game_camera.h"
#include "support/headless_game.h"
#include "support/touches.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/screens/logo_anim.h"

namespace {

// Starts a headless game for each test and acts on it as a player would, by tapping buttons and
// going back. Two of the tests leave Home for the mode selection and return, then compare the
// camera, the outer wall or the logo's ball with what they held before. The third taps the page
// buttons and expects to stay on Home.
constexpr double kScreenSeconds = 1.5;

// The order of the members matters: the game is started in the folder and the player is bound to
// the game, and they are destroyed in reverse. The home screen is fetched after the first wait and
// may be null, so the tests that use it assert it first.
struct HomeTest : ::testing::Test {
  test_support::TempFolder folder{"home-screen"};
  std::unique_ptr<app::Game> game = test_support::StartHeadlessGame(folder.Path());
  test_support::Player player{*game};
  HomeScreen* home = nullptr;

  HomeTest() {
    player.Wait(kScreenSeconds);
    home = UIScreenManager::GetMenu<HomeScreen>(UIMenus::Home);
  }
  // Reads the material anew at each call and gives null while no wall has been found.
  engine::Material* Wall() {
    engine::MeshRenderer* wall = home->outerWall.Get();
    return wall ? wall->SharedMaterial().get() : nullptr;
  }
};

TEST_F(HomeTest, ComesBackAtTheStartZoomWithTheOuterWallDrawnFirstWhileItShows) {
  ASSERT_NE(home, nullptr);
  ASSERT_NE(Wall(), nullptr) << "found on the first opening";
  engine::MeshRenderer* found = home->outerWall.Get();
  EXPECT_EQ(Wall()->RenderQueue(), HomeScreen::kOuterWallQueue);
  ASSERT_TRUE(player.Tap("OnClickPlay", kScreenSeconds));
  ASSERT_EQ(player.Screen(), "ModeSelect");
  EXPECT_NE(Wall()->RenderQueue(), HomeScreen::kOuterWallQueue) << "its own order again";
  float start = GameCamera::Instance()->InitialSize();
  // Moved off the start size on purpose; otherwise the check after the return would pass even if
  // nothing reset the zoom.
  engine::Camera::Main()->SetOrthographicSize(start * 1.5f);  // as a level's zoom leaves it
  player.Back(kScreenSeconds);
  ASSERT_EQ(player.Screen(), "Home");
  EXPECT_FLOAT_EQ(engine::Camera::Main()->OrthographicSize(), start);
  EXPECT_EQ(home->outerWall.Get(), found) << "looked up once";
  EXPECT_EQ(Wall()->RenderQueue(), HomeScreen::kOuterWallQueue);
}

TEST_F(HomeTest, ThePageButtonsLeaveTheScreenAsItIs) {
  for (const char* page : {"OnClickTwitter", "OnClickFacebook", "OnClickYoutube",
                           "OnClickHowToPlay", "OnClickMoreGames"}) {
    ASSERT_TRUE(player.Tap(page, kScreenSeconds)) << page;
    EXPECT_EQ(player.Screen(), "Home") << page;
  }
}

TEST_F(HomeTest, TheLogoKeepsItsBallUntilAnotherCharacterIsChosen) {
  ASSERT_NE(home, nullptr);
  MainMenuLogoAnim* logo = home->logoAnim.Get();
  ASSERT_NE(logo, nullptr);
  engine::GameObject* first = logo->AvatarBall();
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->GetTransform().LocalScale().x, MainMenuLogoAnim::kBallScale);
  EXPECT_FLOAT_EQ(first->GetTransform().LocalRotation(), 0) << "a ball drawn facing up";
  // A handle is kept beside the raw pointer because it can still be asked once the ball is
  // destroyed, when it turns false.
  engine::Handle<engine::GameObject> shown = first->GetHandle();

  ASSERT_TRUE(player.Tap("OnClickPlay", kScreenSeconds));
  player.Back(kScreenSeconds);
  EXPECT_EQ(logo->AvatarBall(), first) << "the same character: the same ball";

  const DCharacter& other = Data::Characters().Item(1);
  // Were this character already the current one, choosing it would change nothing and the test
  // would prove nothing.
  ASSERT_NE(other.id, DCharacter::Current().id);
  DCharacter::SetCurrent(other);
  // The logo is looked at after leaving and coming back, as the new ball is expected on the return
  // to Home.
  ASSERT_TRUE(player.Tap("OnClickPlay", kScreenSeconds));
  player.Back(kScreenSeconds);
  engine::GameObject* second = logo->AvatarBall();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(shown) << "the old ball is gone";
  // Only the beginning of the name is compared, so an ending added to the copy's name does no
  // harm.
  EXPECT_TRUE(second->Name().starts_with(Assets::Instance().GetUIBall(other)->name));
  EXPECT_FLOAT_EQ(second->GetTransform().LocalScale().x, MainMenuLogoAnim::kBallScale);
}

}  // namespace
