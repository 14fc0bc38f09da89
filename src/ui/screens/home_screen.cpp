/*
 * Prepares the camera, the outer wall and the logo when the home screen opens, and undoes the
 * wall's draw order when it closes. The click methods either switch to another screen or open an
 * outside page whose address comes from the links sheet.
 */
#include "ui/screens/home_screen.h"

#include "content/sheet_links.h"
#include "core/data.h"
#include "core/timers.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "gameplay/camera/game_camera.h"
#include "services/publisher/mumbril.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/screens/external_link.h"
#include "ui/screens/logo_anim.h"

namespace {

constexpr float kTransition = 2;

}  // namespace

void HomeScreen::ScreenOpening() {
  GameCamera* gameCamera = GameCamera::Instance();
  // Without a main camera or a game camera the zoom is left as it is, and the screen still opens.
  if (engine::Camera* main = engine::Camera::Main(); main && gameCamera) {
    main->SetOrthographicSize(gameCamera->InitialSize());
  }
  UIScreenBase::ScreenOpening();
  // The wall is taken to be the first child of the game camera's object, so the order of those
  // children matters. Once found it is kept; if not, the next opening looks again.
  if (!outerWall && gameCamera) {
    const auto& children = gameCamera->Object().Children();
    if (!children.empty()) outerWall = children.front()->GetComponent<engine::MeshRenderer>();
  }
  if (engine::MeshRenderer* wall = outerWall.Get(); wall && wall->SharedMaterial()) {
    // The queue belongs to the shared material, not to this screen, so it would outlast the screen
    // if ScreenClosed did not reset it.
    wall->SharedMaterial()->SetRenderQueue(kOuterWallQueue);
  }
  if (MainMenuLogoAnim* logo = logoAnim.Get()) logo->PlayAnim();
}

void HomeScreen::ScreenClosed() {
  UIScreenBase::ScreenClosed();
  // Whatever game speed was in force while the screen showed, the next one starts at normal speed.
  Timers::SetGameTimeScale(1);
  if (engine::MeshRenderer* wall = outerWall.Get(); wall && wall->SharedMaterial()) {
    // Puts back the engine's default queue, not a remembered earlier value.
    wall->SharedMaterial()->SetRenderQueue(engine::Material::kDefaultQueue);
  }
}

// Asking for the back screen is itself what quits the game, so call this only in answer to a back
// press. None is returned because there is no screen to go to.
UIMenus HomeScreen::GetBackScreen() {
  engine::Engine::Current().Quit();
  return UIMenus::None;
}

void HomeScreen::OnClickPlay() { UIScreenManager::SwitchScreen(UIMenus::ModeSelect, kTransition); }
void HomeScreen::OnClickCustomise() {
  UIScreenManager::SwitchScreen(UIMenus::Customise, kTransition);
}
void HomeScreen::OnClickStats() { UIScreenManager::SwitchScreen(UIMenus::Stats, kTransition); }
void HomeScreen::OnClickSettings() {
  UIScreenManager::SwitchScreen(UIMenus::Settings, kTransition);
}
void HomeScreen::OnClickTwitter() { OpenExternalLink(Data::Links().SocialTwitter().url); }
void HomeScreen::OnClickFacebook() { OpenExternalLink(Data::Links().SocialFacebook().url); }
void HomeScreen::OnClickYoutube() { OpenExternalLink(Data::Links().SocialYoutube().url); }
void HomeScreen::OnClickHowToPlay() { OpenExternalLink(Data::Links().HowToPlay().url); }
void HomeScreen::OnClickMoreGames() { Mumbril::OpenMoreGames(); }
