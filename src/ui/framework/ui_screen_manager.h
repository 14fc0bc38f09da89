// Keeps the one current screen and moves between screens by a two-phase cross-fade
// on the UI clock: the old screen fades out and closes, then the new one opens and
// fades in. While the old one closes, NextMenu names the screen that follows; while
// the new one opens, LastMenu names the one before. The back key runs the current
// screen's back action whenever no fade is under way.
#pragma once

#include <map>
#include <string_view>

#include "core/scene_singleton.h"
#include "engine/scene/handle.h"
#include "ui/framework/ui_menus.h"
#include "ui/framework/ui_screen_base.h"

class UIScreenManager : public SceneSingleton<UIScreenManager> {
 public:
  // What every switch passes: half a second out, half a second in.
  static constexpr float kSwitchTimer = 2;

  float fadeSpeed = 2;
  float fadeDelay = 1;  // kept for the scenes; the fade doesn't read it

  // Adds a screen under its value; a second screen under one value is refused.
  static void RegisterMenu(UIMenus menuType, UIScreenBase& menuObj);
  static UIScreenBase* GetMenu(UIMenus menu);
  template <typename T>
  static T* GetMenu(UIMenus menu) {
    return dynamic_cast<T*>(GetMenu(menu));
  }

  // Starts a cross-fade to `newState`; a request for the current or the pending
  // screen is ignored.
  static void SwitchScreen(UIMenus newState, float transitionTimer);
  static void ReloadCurrentScreen();
  // Input off (an advert is showing) or on again, through the current screen's group.
  static void LockUIInput(bool locked);
  static void ForceCloseAllScreens();
  static void ToggleFooterBar(bool value);
  void Debug_RemoveDebugButtons();

  // Without menus (a level played on its own) there are no screens: asking never makes
  // the manager, whose being there would turn scoring and progress on.
  static UIMenus CurrentMenu() {
    return IsInstantiated() ? Instance().currentMenu_ : UIMenus::None;
  }
  static UIMenus NextMenu() { return IsInstantiated() ? Instance().nextMenu_ : UIMenus::None; }
  static UIMenus LastMenu() { return IsInstantiated() ? Instance().lastMenu_ : UIMenus::None; }
  static std::string_view CurrentMenuName() { return UIMenusName(CurrentMenu()); }
  static std::string_view NextMenuName() { return UIMenusName(NextMenu()); }
  static std::string_view LastMenuName() { return UIMenusName(LastMenu()); }
  static UIScreenBase* CurrentScreen() { return GetMenu(CurrentMenu()); }
  static bool IsInputLocked() { return IsInstantiated() && Instance().inputLocked_; }
  // A fade is under way; asking never makes the manager.
  static bool Transitioning();
  float TransitionTimer() const { return transitionTimer_; }

  // The footer bar's object, for ToggleFooterBar.
  engine::Handle<engine::GameObject> footerBar;

 protected:
  void Start() override;
  void Update() override;

 private:
  void StepPhaseOne(UIScreenBase* current);
  void StepPhaseTwo(UIScreenBase* current);

  std::map<UIMenus, engine::Handle<UIScreenBase>> menuContainers_;
  float transitionTimer_ = 0;
  UIMenus currentMenu_ = UIMenus::None;
  UIMenus nextMenu_ = UIMenus::None;
  UIMenus lastMenu_ = UIMenus::None;
  bool inputLocked_ = false;
};
