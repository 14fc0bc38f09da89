/*
 * Takes a screen through its four stages. SetScreenState calls the stage's virtual entry step,
 * which tests the present state first, so repeating a stage does nothing, and then sets alpha,
 * activity and input together through Apply. Opening also sets the footer for the screen, closing
 * starts the exit tweens, and opened runs the banner step, whose first run may resize the footer.
 * The manager decides when each stage comes and drives the alpha between them.
 */
#include "ui/framework/ui_screen_base.h"

#include <array>

#include "engine/platform/platform.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/service_store.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/rect_transform.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/d_analytics.h"
#include "ui/framework/footer_bar.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/widgets/tweenable_element.h"

namespace {

struct FooterChoice {
  bool visible;
  bool extraInfo;
};
// By UIMenus value 0 to 8; every other value shows the bar without extra info.
constexpr std::array<FooterChoice, 9> kFooterByMenu = {{
    {false, false},  // Home
    {true, false},   // ModeSelect
    {true, true},    // LevelSelect
    {false, false},  // Game
    {false, false},  // GameEnd
    {true, false},   // Customise
    {true, false},   // Settings
    {true, false},   // Stats
    {false, false},  // GameEndAds
}};

FooterChoice FooterFor(UIMenus menu) {
  int index = static_cast<int>(menu);
  // Tested before indexing, because None is -1 and the values above 8 lie past the table.
  if (index >= 0 && index < static_cast<int>(kFooterByMenu.size())) return kFooterByMenu[index];
  return {true, false};
}

// A 50-point banner strip, in canvas units, is applied only inside this range.
constexpr float kBannerPoints = 50;
// At this density one point is one pixel; at 320 dpi the 50 points make 100 pixels.
constexpr float kBaseDpi = 160;
constexpr float kMinFooterHeight = 75;
constexpr float kMaxFooterHeight = 125;

// The service store is asked by type, so the flag needs a type of its own.
struct FooterSizeFlag {
  bool done = false;
};

}  // namespace

bool UIScreenBase::HasSetFooterSize() { return engine::Services().Get<FooterSizeFlag>().done; }
void UIScreenBase::SetHasSetFooterSize(bool done) {
  engine::Services().Get<FooterSizeFlag>().done = done;
}

void UIScreenBase::Awake() {
  canvasGroup_ =
      engine::Handle<engine::ui::CanvasGroup>(Object().GetComponent<engine::ui::CanvasGroup>());
  if (auto* rect = Object().GetComponent<engine::ui::RectTransform>()) {
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
  }
  // The state starts as Closed, and ScreenClosed returns early in that state. Pretending to be
  // open makes it run and really switch the object off.
  state_ = ScreenState::Open;
  SetScreenState(ScreenState::Closed);
  // Follows the closing, so a registered screen is already closed, and comes before Init, which
  // may rely on being registered.
  UIScreenManager::RegisterMenu(menuType, *this);
  Init();
}

void UIScreenBase::SetScreenState(ScreenState newState) {
  switch (newState) {
    case ScreenState::Opening:
      ScreenOpening();
      break;
    case ScreenState::Open:
      ScreenOpened();
      break;
    case ScreenState::Closing:
      ScreenClosing();
      break;
    case ScreenState::Closed:
      ScreenClosed();
      break;
  }
}

// The alpha is set first, so an object being switched on already has its new alpha. Without a
// canvas group the component and object are still switched.
void UIScreenBase::Apply(float alpha, bool enabled, bool active, bool interactable, bool blocks) {
  engine::ui::CanvasGroup* group = canvasGroup_.Get();
  if (group) group->SetAlpha(alpha);
  SetEnabled(enabled);
  Object().SetActive(active);
  if (group) {
    group->SetInteractable(interactable);
    group->SetBlocksRaycasts(blocks);
  }
}

void UIScreenBase::ScreenOpening() {
  // Opening is accepted only from Closing or Closed, so a screen already open isn't made
  // transparent again.
  if (state_ != ScreenState::Closing && state_ != ScreenState::Closed) return;
  if (logAnalytics) DAnalytics::LogScreen(Object().Name());
  // Starts transparent and without interaction, yet blocks raycasts, so that presses during the
  // fade don't pass through to what lies behind.
  Apply(0, true, true, false, true);
  state_ = ScreenState::Opening;
  FooterChoice footer = FooterFor(menuType);
  FooterBar::Instance().ToggleFooterBar(footer.visible, footer.extraInfo);
}

void UIScreenBase::ScreenOpened() {
  // Accepted from every other state, unlike opening and closing.
  if (state_ == ScreenState::Open) return;
  Apply(1, true, true, true, true);
  state_ = ScreenState::Open;
  RefreshBannerState();
}

void UIScreenBase::ScreenClosing() {
  if (state_ != ScreenState::Opening && state_ != ScreenState::Open) return;
  Apply(1, true, true, false, true);
  state_ = ScreenState::Closing;
  // The tweens run beside the fade; the manager closes the screen by its own timer and doesn't
  // wait for them.
  StartRoutine(BeginExitTweens());
}

void UIScreenBase::ScreenClosed() {
  if (state_ == ScreenState::Closed) return;
  Apply(0, false, false, false, false);
  state_ = ScreenState::Closed;
}

engine::Routine UIScreenBase::BeginExitTweens() {
  // A frame's grace, so that a back action has set the direction first.
  co_await engine::NextFrame();
  for (TweenableElement* element : Object().GetComponentsInChildren<TweenableElement>()) {
    if (element->playOnScreenTransition) element->BeginTween(true);
  }
}

void UIScreenBase::SwitchBackScreen() {
  // Asked once per back action, since an override may act when asked.
  UIMenus back = GetBackScreen();
  if (back == UIMenus::None) return;
  UIScreenManager::SwitchScreen(back, UIScreenManager::kSwitchTimer);
  // Has to follow SwitchScreen, which marks the way as forward when it closes the current screen.
  // BeginExitTweens waits a frame and so sees this later value.
  SetScreenDirection(false);
}

void UIScreenBase::RefreshBannerState() {
  if (!HasSetFooterSize()) {
    // Set before measuring, so there is a single attempt, whether or not it yields a usable
    // height.
    SetHasSetFooterSize(true);
    engine::Platform& platform = engine::Engine::Current().GetPlatform();
    float dpi = platform.Dpi();
    float screenHeight = static_cast<float>(platform.ScreenSize().y);
    auto* rect =
        canvasGroup_ ? canvasGroup_->Object().GetComponent<engine::ui::RectTransform>() : nullptr;
    if (dpi > 0 && screenHeight > 0 && rect) {
      // The strip's share of the screen in pixels, turned into canvas units. At 320 dpi on a
      // screen 2000 pixels high, 100 / 2000 of a rectangle 1600 high is 80, which is applied; at
      // 160 dpi it is 40, which is ignored.
      float height = rect->Height() * ((dpi * kBannerPoints / kBaseDpi) / screenHeight);
      engine::LogInfo("Height: {}", height);
      if (height >= kMinFooterHeight && height <= kMaxFooterHeight) {
        engine::LogInfo("Footer bar height adjusted: {}", height);
        FooterBar::SetHeight(height);
      }
    }
  }
  // Runs on every call, unlike the fit above; for Home and Game no banner call is made here.
  if (menuType != UIMenus::Home && menuType != UIMenus::Game) AdsManager::ShowBanner(false);
}

void UIScreenBase::SetCanvasGroupAlpha(float alpha) {
  if (auto* group = canvasGroup_.Get()) group->SetAlpha(alpha);
}

void UIScreenBase::SetScreenDirection(bool forward) {
  // One flag shared by the tweens and held the other way round: forward stores false.
  TweenableElement::screenBackDirection() = !forward;
}

void UIScreenBase::ClearDebugElements() {
  for (auto& element : debugElements) {
    if (auto* object = element.Get()) object->SetActive(false);
  }
}
