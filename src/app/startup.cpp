#include "app/startup.h"

#include "app/game.h"
#include "core/audio_manager.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "engine/platform/trusted_clock.h"
#include "engine/scene/log.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/d_analytics.h"
#include "services/analytics/sheet_analytics.h"
#include "services/games/play_services_manager.h"

namespace {

constexpr int kTargetFrameRate = 60;
constexpr int kLowMemoryMegabytes = 1500;
constexpr int kHighMemoryMegabytes = 1800;
constexpr int kWideScreenPixels = 1920;

}  // namespace

int ChooseQualityLevel(int memoryMegabytes, int screenWidthPixels) {
  if (memoryMegabytes < kLowMemoryMegabytes || screenWidthPixels <= kWideScreenPixels) return 0;
  return memoryMegabytes < kHighMemoryMegabytes ? 1 : 2;
}

void Main::Start() {
  engine::Engine& engine = engine::Engine::Current();
  engine.SetTargetFrameRate(kTargetFrameRate);
  SetQuality();
  InitServer();
  AdsManager::Init();
  PlayServicesManager::AttemptSilentConnection();
  DAnalytics::Init();
  Data::Analytics().App_Started().Log(1);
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
  // This edition fetches no settings: every tunable keeps its built-in default.
  OnCrossPromoActive(false);
}

bool Main::CanShowCrossPromotion() { return true; }

void Main::OnCrossPromoActive(bool) {}

void Main::OnApplicationFocus(bool) {}

void Main::OnRewardVideoOpen(bool) {}

void Main::OpenExternalURL(const std::string& url) {
  Data::Analytics().ExternalLink().LogEvent(1, {}, {}, url);
  engine::Engine::Current().GetPlatform().OpenUrl(url);
}

void PreGameLoader::Start() { GetWorld().LoadScene(app::kMainScene); }

void PreGameLoader::Update() {
  ballpos.y = bounceCurve.Evaluate(static_cast<float>(engine::Time::Now()) + 1.0f);
  if (ball) ball->GetTransform().SetPosition(ballpos);
}
