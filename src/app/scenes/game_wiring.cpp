/*
 * Fills three tables of callbacks, so that the level, the run's screens and the settings can reach
 * the UI and the services through plain function calls. The lambdas hold no pointer to a screen:
 * they look up the game screen, the current menu or the launch options when they are called, so
 * the wiring can be done before those exist. Level events for the game screen go through
 * OnGameScreen, while menu queries and the switch to the end screen go straight to
 * UIScreenManager.
 */
#include "app/scenes/game_wiring.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/launch_options.h"
#include "app/startup.h"
#include "core/game_settings.h"
#include "engine/scene/service_store.h"
#include "gameplay/level/level_screens.h"
#include "services/server/korv_ad_server.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/screens/game_end_ads_screen.h"
#include "ui/screens/game_screen.h"
#include "ui/screens/game_screen_services.h"
#include "ui/screens/rate_us_popup.h"

namespace app {

namespace {

// Runs `call` on the game screen when it exists.
template <typename Call>
void OnGameScreen(Call call) {
  // With no game screen the call is dropped silently, so the level may report events at any time.
  if (GameScreen* screen = GameScreen::Instance()) call(*screen);
}

}  // namespace

void WireLevelToRunScreens() {
  LevelScreens screens;
  screens.onGameScreen = [] { return UIScreenManager::CurrentMenu() == UIMenus::Game; };
  screens.transitioning = [] { return UIScreenManager::Transitioning(); };
  screens.switchToGameEnd = [](float timer) {
    UIScreenManager::SwitchScreen(UIMenus::GameEnd, timer);
  };
  screens.onGameStart = [] { OnGameScreen([](GameScreen& s) { s.OnGameStart(); }); };
  screens.pickupCollected = [] { OnGameScreen([](GameScreen& s) { s.PickupCollected(); }); };
  screens.pickupSlots = [](bool got1, bool got2, bool got3) {
    // Capturing by reference works only because OnGameScreen runs the lambda before it returns and
    // does not keep it.
    OnGameScreen([&](GameScreen& s) { s.PickupCollected(got1, got2, got3); });
  };
  screens.setUnpauseTimer = [](float seconds) {
    OnGameScreen([&](GameScreen& s) { s.SetUnpauseTimer(seconds); });
  };
  screens.hideUnpauseTimer = [] { OnGameScreen([](GameScreen& s) { s.HideUnpauseTimer(); }); };
  screens.onLineBounce = [] { OnGameScreen([](GameScreen& s) { s.OnLineBounce(); }); };
  // The reward offers are raised only in the makers' editor; on every device they stay off.
  screens.inEditor = [] {
    // Missing launch options count as not being in the editor, so the offers stay off.
    const auto* options = engine::Services().Find<LaunchOptions>();
    return options && options->platform == TargetPlatform::Editor;
  };
  screens.needToShowReviveVideo = [] { return GameEndAdsScreen::NeedToShowReviveVideo(); };
  screens.setRewardOffers = [](bool revive, bool doubleCoins) {
    GameEndAdsScreen::SetShowReviveReward(revive);
    GameEndAdsScreen::SetShowDoubleCoinsReward(doubleCoins);
  };
  LevelScreens::Set(std::move(screens));

  // Starts from the current services and changes two fields, so callbacks that BindPreview stored
  // earlier survive the Set below. A blank table here would erase them.
  GameScreenServices services = GameScreenServices::Get();
  services.sendTrackerData = [](std::string_view counter, std::int64_t value) {
    // A count beyond 32 bits is refused as out of range rather than wrapped into it.
    const auto clamped = std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max());
    // A value past either limit is sent as that limit: 3,000,000,000 goes out as 2,147,483,647.
    KorvAdServer::SendTrackerData(std::string(counter), static_cast<std::int32_t>(clamped));
  };
  services.openExternalUrl = [](std::string_view url) { Main::OpenExternalURL(std::string(url)); };
  GameScreenServices::Set(std::move(services));
  // The first unlock's review prompt and the records' switch go through the same door.
  GameSettingsHooks hooks;
  hooks.screenManagerExists = [] { return UIScreenManager::IsInstantiated(); };
  hooks.tryShowRateUsPopup = &RateUsPopup::TryShowRateUsPopup;
  GameSettings::SetHooks(std::move(hooks));
}

}  // namespace app
