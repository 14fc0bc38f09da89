// The base of every full screen. A screen registers itself with the screen manager
// when it is made, starts closed, and passes through opening, open, closing and
// closed as the manager cross-fades; each stage's entry is virtual so that a screen
// adds its own work. Back navigation is one contract: a screen answers
// GetBackScreen, and every back action goes through SwitchBackScreen.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "ui/framework/ui_menus.h"

namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

class UIScreenBase : public engine::Component {
 public:
  UIMenus menuType = UIMenus::None;
  // Development-only elements, hidden when the screen is initialised.
  std::vector<engine::Handle<engine::GameObject>> debugElements;
  // Whether opening logs a plain screen view; screens with their own rows clear it.
  bool logAnalytics = true;
  // The once-a-process fit of the footer to a banner's height has run.
  static bool HasSetFooterSize();
  static void SetHasSetFooterSize(bool done);

  ScreenState State() const { return state_; }
  void SetState(ScreenState state) { state_ = state; }
  engine::ui::CanvasGroup* GetCanvasGroup() const { return canvasGroup_.Get(); }

  // Runs the entry step of `newState`; a value outside the four does nothing.
  void SetScreenState(ScreenState newState);
  // The back action: switches to GetBackScreen's answer and marks the way as back.
  void SwitchBackScreen();
  // Where back leads, or None when back switches nothing (it may act first).
  virtual UIMenus GetBackScreen() = 0;
  void RefreshBannerState();
  void SetCanvasGroupAlpha(float alpha);
  // Tells the tweens whether contents expand (forward) or contract (back).
  static void SetScreenDirection(bool forward);
  void ClearDebugElements();

 protected:
  // Registers the screen and closes it; a screen that overrides it calls this first.
  void Awake() override;
  // Once, right after registering.
  virtual void Init() { ClearDebugElements(); }
  virtual void ScreenOpening();
  virtual void ScreenOpened();
  virtual void ScreenClosing();
  virtual void ScreenClosed();

 private:
  friend class UIScreenManager;
  // The group's alpha, enabled, active, interactable and raycast switches, in that order.
  void Apply(float alpha, bool enabled, bool active, bool interactable, bool blocks);
  engine::Routine BeginExitTweens();

  ScreenState state_ = ScreenState::Closed;
  engine::Handle<engine::ui::CanvasGroup> canvasGroup_;
};
