/*
 * Maps each screen value to a fixed name; the views point at string literals, so they stay valid
 * for the whole run.
 */
#include "ui/framework/ui_menus.h"

std::string_view UIMenusName(UIMenus menu) {
  switch (menu) {
    case UIMenus::Home:
      return "Home";
    case UIMenus::ModeSelect:
      return "ModeSelect";
    case UIMenus::LevelSelect:
      return "LevelSelect";
    case UIMenus::Game:
      return "Game";
    case UIMenus::GameEnd:
      return "GameEnd";
    case UIMenus::Customise:
      return "Customise";
    case UIMenus::Settings:
      return "Settings";
    case UIMenus::Stats:
      return "Stats";
    case UIMenus::GameEndAds:
      return "GameEndAds";
    case UIMenus::Languages:
      return "Languages";
    case UIMenus::MinimumBounceLevelSelect:
      return "MinimumBounceLevelSelect";
    // With no default case, a compiler can warn about a value added without a name. Unnamed
    // numbers fall through to the return below.
    case UIMenus::None:
      break;
  }
  return "None";
}
