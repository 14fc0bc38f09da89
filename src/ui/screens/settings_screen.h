// The settings screen, reached from home: the version, the sound and music switches,
// the language screen, a support mail, the erase of all progress, and the maker's
// pages, the composer's page and the credits in the device's browser. Back leads home.
#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "ui/framework/ui_screen_base.h"

class UIText;

class SettingsScreen : public UIScreenBase {
 public:
  static constexpr const char* kVersion = "v1.0.2.110";
  static constexpr const char* kCreditsPath = "/press/sheet.php?p=quibbly#credits";

  engine::Handle<UIText> version;
  // The maker's web host ("www.example.com"), which the credits address starts with.
  std::string webHost;

  UIMenus GetBackScreen() override { return UIMenus::Home; }
  // The credits section of the maker's press sheet.
  std::string CreditsUrl() const;

  void OnClickLanguages();
  void OnClickSupport();
  // Erases every stored value at once; the scene puts it behind a long press.
  void ResetGameData();
  void OnClickTwitter();
  void OnClickFacebook();
  void OnClickWeb();
  void OnClickMusic();
  void OnClickCredits();

 protected:
  void Init() override;
  void ScreenOpening() override;
  void ScreenClosed() override;

 private:
  void ShowVersion();
};
