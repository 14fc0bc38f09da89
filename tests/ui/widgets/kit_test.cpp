// The layout kit end to end: a screen built from it opens, its buttons click through
// the canvas, sound, and take their colour roles.
#include "app/templates/ui_kit.h"

#include <gtest/gtest.h>

#include "content/d_audio_set.h"
#include "content/sheet_themes.h"
#include "core/data.h"
#include "core/timers.h"
#include "engine/graphics/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "support/game_engine.h"
#include "support/touches.h"
#include "ui/framework/footer_bar.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/theming/ui_button_themed_element.h"

namespace {

using app::Centre;
using app::Icon;
using Role = DTheme::ThemeElement;

// The smallest screen the kit can build: it leads back to nowhere and counts the calls of its one
// handler.
class KitHome : public UIScreenBase {
 public:
  int plays = 0;
  UIMenus GetBackScreen() override { return UIMenus::None; }
  void OnClickPlay() { ++plays; }
};

struct KitTest : ::testing::Test {
  test_support::HeadlessEngine headless;
  engine::World& world = headless.World();
  engine::GameObject* ui = nullptr;
  KitHome* home = nullptr;
  app::ButtonParts play;

  // Each step needs the one before: the timers exist before the UI is built, the screen goes under
  // the UI root, and the button is tied to the screen whose handler it calls.
  KitTest() {
    world.CreateObject("_Core").AddComponent<Timers>();
    ui = &app::BuildUiRoot(world);
    home = &app::AddScreen<KitHome>(*ui, "Home", UIMenus::Home);
    play =
        app::MainButton(*home, "OnClickPlay", Icon::Play, Centre(0, -115), &KitHome::OnClickPlay);
  }
  // The touch takes effect in the frame that follows, so each call runs one; a press and its
  // release therefore fall in separate frames.
  void Finger(engine::InputEvent::Type type, glm::vec2 pixels) {
    test_support::Touch(headless.Platform(), type, pixels, 0);
    headless.Frames(1);
  }
  // Touches are given in pixels and objects stand in world units; the canvas converts between
  // them, so the tests need no fixed screen position.
  glm::vec2 PixelsOf(engine::GameObject& object) {
    auto* canvas = ui->GetComponent<engine::ui::Canvas>();
    return canvas->WorldToScreen(glm::vec2(object.GetTransform().Position()));
  }
};

TEST_F(KitTest, AMainButtonOpensWithItsScreenClicksItsHandlerAndSounds) {
  EXPECT_EQ(play.feel->Object().Name(), "OnClickPlay") << "named after its handler";
  // The feel and the engine's button are two components of one object, so what touches the one
  // reaches the other.
  EXPECT_EQ(&play.feel->Object(), &play.button->Object());
  int sounds = 0;
  DAudioSet::SetSoundOutput([&](int, float) { ++sounds; });
  // Gives the home screen time to open. The two asserts after it make sure that a missing click is
  // not just a screen still on its way in.
  headless.Frames(90);
  ASSERT_EQ(UIScreenManager::CurrentMenu(), UIMenus::Home);
  ASSERT_EQ(home->State(), ScreenState::Open);

  // Read only now, when the screen is at rest; a position taken during the opening might no longer
  // be under the finger.
  glm::vec2 at = PixelsOf(play.feel->Object());
  Finger(engine::InputEvent::Type::PointerDown, at);
  Finger(engine::InputEvent::Type::PointerUp, at);
  headless.Frames(1);
  // One press and release must give one call of the handler and one sound, which also rules out a
  // button wired twice.
  EXPECT_EQ(home->plays, 1);
  EXPECT_EQ(sounds, 1);
  DAudioSet::SetSoundOutput(nullptr);
}

TEST_F(KitTest, ItsPartsTakeTheirRolesBeforeTheyFirstShow) {
  headless.Frames(90);
  const DTheme& theme = DTheme::Current();
  // Three parts of one button take three roles: the face, the icon, and the rim, whose image sits
  // on the button's own object.
  EXPECT_EQ(play.face->Color(), theme.GetColorForTheme(Role::ui_superButton));
  EXPECT_EQ(play.icon->Color(), theme.GetColorForTheme(Role::ui_icon));
  EXPECT_EQ(play.feel->Object().GetComponent<SvgImage>()->Color(),
            theme.GetColorForTheme(Role::ui_panel2))
      << "the rim";
}

TEST_F(KitTest, TheFooterStartsHiddenWithItsBackButtonAndCoinsWired) {
  headless.Frames(90);
  FooterBar& bar = FooterBar::Instance();
  EXPECT_FALSE(bar.Visible()) << "home hides it";
  EXPECT_EQ(bar.coinText->GetText(), "0");
  EXPECT_TRUE(bar.animatedDiamond);
  // Like the play button, the back button is found under its handler's name inside a slot of the
  // same name.
  EXPECT_NE(ui->Find("FooterBar/Footer/BackButtonClickedSlot/BackButtonClicked"), nullptr);
}

// The canvas lays itself out at the world's origin; a world camera that drew its layer
// would lay a blown-up patch of the menu's middle over the whole screen.
TEST(KitRoot, TheWorldsCameraLeavesTheCanvasToItsOwn) {
  test_support::HeadlessEngine headless;
  engine::World& world = headless.World();
  world.CreateObject("_Core").AddComponent<Timers>();
  // Made before the UI root, which is why this test does not use the fixture: that one builds the
  // root in its constructor, with no game camera in the world.
  auto& gameCamera = world.CreateObject("GameCamera").AddComponent<engine::Camera>();
  engine::GameObject& ui = app::BuildUiRoot(world);
  // Turns the layer's number into its bit in a culling mask: layer 5, for example, gives 32. The
  // bit must be clear for the game camera and set for the UI's own.
  std::uint32_t canvasLayer = 1u << ui.Layer();
  EXPECT_EQ(gameCamera.CullingMask() & canvasLayer, 0u);
  EXPECT_NE(ui.GetComponent<engine::Camera>()->CullingMask() & canvasLayer, 0u);
}

}  // namespace
