// The screen the game opens on: the logo with its intro, play, customise, the
// statistics and settings, the maker's social pages, the how-to-play video and
// the publisher's other games. While it shows, the camera is at its start zoom
// and the level scene's outer wall draws before the rest. Back quits the game.
#pragma once

#include "engine/scene/handle.h"
#include "ui/framework/ui_screen_base.h"

namespace engine {
class MeshRenderer;
}
class MainMenuLogoAnim;

class HomeScreen : public UIScreenBase {
 public:
  static constexpr int kOuterWallQueue = 10;  // before everything else of the scene

  engine::Handle<engine::MeshRenderer> outerWall;  // found on the first opening when unset
  engine::Handle<MainMenuLogoAnim> logoAnim;

  UIMenus GetBackScreen() override;

  void OnClickPlay();
  void OnClickCustomise();
  void OnClickStats();
  void OnClickSettings();
  void OnClickTwitter();
  void OnClickFacebook();
  void OnClickYoutube();
  void OnClickHowToPlay();
  void OnClickMoreGames();

 protected:
  void ScreenOpening() override;
  void ScreenClosed() override;
};
