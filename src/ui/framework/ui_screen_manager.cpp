/*
 * Runs a fade as a timer that Update counts down from 2 to 0. Above 1 the old screen fades out, at
 * 1 the screens change places, and below 1 the new one fades in. SwitchScreen sets the target and
 * timer and starts the old screen closing; the two phase steps do the rest. nextMenu_ holds the
 * target until the fade ends, and while it is None no step runs. Screens are found through the
 * registry they join on waking.
 */
#include "ui/framework/ui_screen_manager.h"

#include "core/timers.h"
#include "engine/platform/heap.h"
#include "engine/platform/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/widgets/canvas_group.h"
#include "services/publisher/mumbril.h"

void UIScreenManager::RegisterMenu(UIMenus menuType, UIScreenBase& menuObj) {
  auto& registry = Instance().menuContainers_;
  auto found = registry.find(menuType);
  // Only a live screen blocks its value; an entry whose handle has gone empty is replaced.
  if (found != registry.end() && found->second) {
    engine::LogError("Failed registering menu of type {} in {}. Already defined in {}",
                     UIMenusName(menuType), menuObj.Object().Name(),
                     found->second->Object().Name());
    return;
  }
  registry[menuType] = engine::Handle<UIScreenBase>(&menuObj);
}

UIScreenBase* UIScreenManager::GetMenu(UIMenus menu) {
  if (!IsInstantiated()) return nullptr;
  auto& registry = Instance().menuContainers_;
  auto found = registry.find(menu);
  return found == registry.end() ? nullptr : found->second.Get();
}

bool UIScreenManager::Transitioning() {
  return IsInstantiated() && Instance().transitionTimer_ > 0;
}

void UIScreenManager::SwitchScreen(UIMenus newState, float transitionTimer) {
  UIScreenManager& self = Instance();
  // When idle nextMenu_ is None, so a request for None is ignored too, which ReloadCurrentScreen
  // has to work around.
  if (newState == self.currentMenu_ || newState == self.nextMenu_) return;
  if (newState == UIMenus::Game) Mumbril::LogEvent("play", 0, 0, 0, "", "", "");
  self.nextMenu_ = newState;
  self.transitionTimer_ = transitionTimer;
  if (UIScreenBase* current = GetMenu(self.currentMenu_)) {
    UIScreenBase::SetScreenDirection(true);
    current->SetScreenState(ScreenState::Closing);
  }
}

void UIScreenManager::ReloadCurrentScreen() {
  UIScreenManager& self = Instance();
  UIMenus reloaded = self.currentMenu_;
  // Makes the pending value differ from None, or SwitchScreen would ignore the request below.
  self.nextMenu_ = reloaded;
  SwitchScreen(UIMenus::None, kSwitchTimer);
  // SwitchScreen left None pending, at which Update would stop. Putting the screen back makes
  // phase one reopen it once it has closed.
  self.nextMenu_ = reloaded;
}

void UIScreenManager::LockUIInput(bool locked) {
  UIScreenManager& self = Instance();
  // Recorded even when there is no current screen to apply it to.
  self.inputLocked_ = locked;
  if (UIScreenBase* current = CurrentScreen()) {
    if (auto* group = current->GetCanvasGroup()) group->SetInteractable(!locked);
  }
}

void UIScreenManager::ForceCloseAllScreens() {
  for (auto& [menu, handle] : Instance().menuContainers_) {
    UIScreenBase* screen = handle.Get();
    if (!screen) continue;
    screen->SetScreenState(ScreenState::Closed);
    // ScreenClosed does nothing for a screen already marked closed, so the switches are set
    // directly as well.
    if (auto* group = screen->GetCanvasGroup()) group->SetAlpha(0);
    screen->SetEnabled(false);
    screen->Object().SetActive(false);
    screen->SetState(ScreenState::Closed);
  }
}

void UIScreenManager::ToggleFooterBar(bool value) {
  // Switches the whole object on or off at once, whereas FooterBar's own toggle slides it.
  if (auto* bar = Instance().footerBar.Get()) bar->SetActive(value);
}

void UIScreenManager::Debug_RemoveDebugButtons() {
  for (auto& [menu, handle] : menuContainers_) {
    if (UIScreenBase* screen = handle.Get()) screen->ClearDebugElements();
  }
}

void UIScreenManager::Start() {
  ForceCloseAllScreens();
  // With no current menu, the switch to Home has no old screen to close, and phase one passes in a
  // single step.
  currentMenu_ = nextMenu_ = lastMenu_ = UIMenus::None;
  SwitchScreen(UIMenus::Home, kSwitchTimer);
}

void UIScreenManager::Update() {
  // Read before the fade is stepped, so a switch started by the back key takes its first step in
  // the same frame.
  if (!Transitioning() && engine::Input::Current().BackPressed()) {
    if (UIScreenBase* current = CurrentScreen()) current->SwitchBackScreen();
  }
  if (nextMenu_ == UIMenus::None) return;
  if (transitionTimer_ > 1) {
    StepPhaseOne(CurrentScreen());
  } else if (transitionTimer_ > 0) {
    StepPhaseTwo(CurrentScreen());
  }
}

void UIScreenManager::StepPhaseOne(UIScreenBase* current) {
  transitionTimer_ -= Timers::UIDT() * fadeSpeed;
  if (current) {
    // Maps the timer's 2 to 1 onto alpha 1 to 0: at 1.25 the alpha is 0.25.
    current->SetCanvasGroupAlpha(transitionTimer_ - 1);
    if (transitionTimer_ > 1) return;
  }
  // Drops any overshoot, so a long frame that reaches 0.7 still leaves the new screen its full
  // fade-in.
  transitionTimer_ = 1;
  if (current) current->SetScreenState(ScreenState::Closed);
  // The old value is saved before it is overwritten, and currentMenu_ changes before the opening
  // step, so that the new screen already counts as current there.
  lastMenu_ = currentMenu_;
  currentMenu_ = nextMenu_;
  engine::LogDebug("Screen {} opening", UIMenusName(currentMenu_));
  if (UIScreenBase* next = CurrentScreen()) next->SetScreenState(ScreenState::Opening);
}

void UIScreenManager::StepPhaseTwo(UIScreenBase* current) {
  transitionTimer_ -= Timers::UIDT() * fadeSpeed;
  if (current) current->SetCanvasGroupAlpha(1 - transitionTimer_);
  // Without a screen under the new value there is nothing to fade, and the transition ends at
  // once.
  if (current && transitionTimer_ > 0) return;
  transitionTimer_ = 0;
  // Timer and target are cleared before the open step, so a switch that the screen starts while
  // opening isn't wiped out.
  nextMenu_ = UIMenus::None;
  engine::LogInfo("Screen {} open", UIMenusName(currentMenu_));
  if (current) current->SetScreenState(ScreenState::Open);
  // What the screen's pictures and texts were made with is free now.
  engine::ReturnFreeHeap();
}
