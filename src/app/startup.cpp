/*
 * Starts the game's services when the main scene begins, then reacts to events for as long as it
 * lives. Main::Start picks the quality level, registers the cross-promotion callbacks and begins
 * the server fetch before it sets up ads, analytics and music. Later events arrive through
 * OnCrossPromoActive, OnApplicationFocus and OnRewardVideoOpen, which check the current menu,
 * level or ad state as needed. PreGameLoader is separate: it requests the main scene and moves the
 * ball each update.
 */
#include "app/startup.h"

#include "app/game.h"
#include "content/sheet_links.h"
#include "core/assets.h"
#include "core/audio_manager.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "engine/platform/trusted_clock.h"
#include "engine/scene/log.h"
#include "gameplay/level/level_common.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/d_analytics.h"
#include "services/analytics/sheet_analytics.h"
#include "services/games/play_services_manager.h"
#include "services/promotion/korv_cross_promotion.h"
#include "services/server/korv_ad_server.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/screens/external_link.h"
#include "ui/screens/game_screen.h"
#include "ui/screens/home_screen.h"
#include "ui/screens/logo_anim.h"

namespace {

constexpr int kTargetFrameRate = 60;
constexpr int kLowMemoryMegabytes = 1500;
constexpr int kHighMemoryMegabytes = 1800;
constexpr int kWideScreenPixels = 1920;

}  // namespace

// Both tests must pass to leave level 0: 4000 MB with a 1920-pixel width still gives 0. On a
// 2560-pixel width, 1600 MB gives 1 and 1800 MB gives 2, since the upper limit itself counts as
// high.
int ChooseQualityLevel(int memoryMegabytes, int screenWidthPixels) {
  if (memoryMegabytes < kLowMemoryMegabytes || screenWidthPixels <= kWideScreenPixels) return 0;
  return memoryMegabytes < kHighMemoryMegabytes ? 1 : 2;
}

void Main::Start() {
  engine::Engine& engine = engine::Engine::Current();
  engine.SetTargetFrameRate(kTargetFrameRate);
  SetQuality();
  // Both callbacks are registered before InitServer, whose success path creates the cross
  // promotion, so they are in place by then.
  Korv_CrossPromotion::SetCrossPromotionPanelAllowedToOpen(CanShowCrossPromotion);
  Korv_CrossPromotion::SetCrossPromotionPanelActive(OnCrossPromoActive);
  InitServer();
  AdsManager::Init();
  PlayServicesManager::AttemptSilentConnection();
  DAnalytics::Init();
  Data::Analytics().App_Started().Log(1);
  AudioManager::Instance().PlayMusic(Assets::Instance().musicTrack, 1.0f);
}

void Main::SetQuality() {
  engine::Platform& platform = engine::Engine::Current().GetPlatform();
  SetQualiyLevel(ChooseQualityLevel(platform.Device().memoryMegabytes, platform.ScreenSize().x));
  engine::LogInfo("QUALITY LEVEL: {}", engine::Engine::Current().QualityLevel());
}

void Main::SetQualiyLevel(int level) {
  engine::Engine::Current().SetQualityLevel(level);
  // The least device records no GIFs unless the player has chosen otherwise.
  if (level == 0 && !GameSettings::HasPref<bool>("GifsOn")) GameSettings::SetGifRecording(false);
}

void Main::InitServer() {
  // In this edition the fetch fails at once, and every tunable keeps its default.
  KorvAdServer::GetDataFromServer(
      [](bool success) {
        if (success) {
          Korv_CrossPromotion::CreateCrossPromotion();
        } else {
          // A failed fetch is handled like a closed promotion, so the UI root is switched on.
          OnCrossPromoActive(false);
        }
      },
      false);
}

bool Main::CanShowCrossPromotion() {
  bool onGameScreen =
      UIScreenManager::IsInstantiated() && UIScreenManager::CurrentMenu() == UIMenus::Game;
  // Refuses only when a level exists and the game screen is showing. A level left behind the home
  // menu doesn't block the promotion, nor does a missing screen manager.
  return !LevelCommon::CurrentLevel() || !onGameScreen;
}

void Main::OnCrossPromoActive(bool active) {
  if (!UIScreenManager::IsInstantiated()) return;
  // The banner hides the whole UI while it shows.
  if (engine::GameObject* root = UIScreenManager::Instance().Object().Parent()) {
    // Done before the steps below, so that on closing the root is active again by the time the
    // current screen refreshes its banner.
    root->SetActive(!active);
  }
  bool adsReady = AdsManager::IsAdmobInited();
  if (active && adsReady) {
    engine::LogInfo("Cross promo active. Need to hide banner");
    AdsManager::ShowBanner(false);
  }
  if (active) return;
  if (adsReady) {
    engine::LogInfo("Cross promo closed");
    // The banner isn't simply shown again: the current screen decides its state.
    if (UIScreenBase* screen = UIScreenManager::CurrentScreen()) screen->RefreshBannerState();
  }
  if (Korv_CrossPromotion::IsBannerOpen() && UIScreenManager::CurrentMenu() == UIMenus::Home) {
    auto* home = UIScreenManager::GetMenu<HomeScreen>(UIMenus::Home);
    if (home && home->logoAnim) home->logoAnim->PlayAnim();
  }
}

void Main::OnApplicationFocus(bool focus) {
  const auto& clock = engine::Services().Get<engine::TrustedClock>();
  if (!focus) {
    lostFocusTime = clock.NowUtcTicks();
    return;
  }
  // The difference is taken in whole ticks before the conversion, so large clock values lose no
  // digits as doubles.
  double away = static_cast<double>(clock.NowUtcTicks() - lostFocusTime) /
                static_cast<double>(engine::kTicksPerSecond);
  // The pause is decided on return, not on leaving: 0.3 seconds away changes nothing, 2 seconds
  // pauses the run, and exactly 0.5 does not.
  if (away <= kPauseAfterAwaySeconds || !UIScreenManager::IsInstantiated()) return;
  LevelCommon* level = LevelCommon::CurrentLevel();
  // A run that is already paused is left alone, so its pause screen isn't opened a second time.
  if (UIScreenManager::CurrentMenu() != UIMenus::Game || !level || level->IsPaused()) return;
  level->PauseGame(true);
  if (GameScreen* game = GameScreen::Instance()) game->ShowPauseScreen(true, false);
}

void Main::OnRewardVideoOpen(bool open) {
  // Only closing the video matters here; it releases the input lock, and opening takes none.
  if (!open) UIScreenManager::LockUIInput(false);
}

void Main::OpenExternalURL(const DataTypes::Links& link) { OpenExternalLink(link.url); }

void Main::OpenExternalURL(const std::string& url) { OpenExternalLink(url); }

void PreGameLoader::Start() { GetWorld().LoadScene(app::kMainScene); }

void PreGameLoader::Update() {
  // The time keeps growing and is never wrapped here, so whether the bounce repeats depends on the
  // curve. Only y changes; x and z keep their set values.
  ballpos.y = bounceCurve.Evaluate(static_cast<float>(engine::Time::Now()) + 1.0f);
  if (ball) ball->GetTransform().SetPosition(ballpos);
}
