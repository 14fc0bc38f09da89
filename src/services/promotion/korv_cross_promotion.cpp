// When a banner is due: the hooks, the addresses, the first request after installing
// and the cooldown between two showings.
#include "services/promotion/korv_cross_promotion.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/graphics/camera.h"
#include "engine/graphics/texture.h"
#include "engine/platform/preferences.h"
#include "engine/platform/trusted_clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/service_store.h"
#include "engine/scene/time.h"

namespace {

// A double, so that dividing by it keeps parts of an hour.
constexpr double kTicksPerHour = 3600.0 * engine::kTicksPerSecond;

// Kept apart from the panel, so that the hooks can be set and the open flag read before a panel
// exists.
struct CrossPromotionState {
  engine::Handle<Korv_CrossPromotion> instance;
  bool isBannerOpen = false;
  engine::Hook<void(bool)> panelActive{"Korv_CrossPromotion.panelActive"};
  engine::Hook<bool()> allowedToOpen{"Korv_CrossPromotion.allowedToOpen"};
};

CrossPromotionState& State() { return engine::Services().Get<CrossPromotionState>(); }
engine::Preferences& Plain() { return engine::Services().Get<engine::Preferences>(); }
std::int64_t NowUtc() { return engine::Services().Get<engine::TrustedClock>().NowUtcTicks(); }

// The view time is kept as "2026-03-01 12:00:00" in UTC.
std::string TimeText(std::int64_t ticks) {
  engine::CivilTime t = engine::CivilFromTicks(ticks);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour,
                     t.minute, t.second);
}

std::optional<std::int64_t> TicksFromText(const std::string& text) {
  int year, month, day, hour, minute, second;
  char tail;
  // The extra character at the end catches trailing text: exactly six fields must be read, so
  // "2026-03-01 12:00:00x" gives seven and is refused, and a text cut short gives fewer.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute,
                  &second, &tail) != 6) {
    return std::nullopt;
  }
  // The number fields also accept a sign, so the lower bounds are needed as well as the upper
  // ones.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
      minute < 0 || minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  return engine::TicksFromCivil(year, month, day, hour, minute, second);
}

bool StartsWith(std::string_view text, std::string_view start) { return text.starts_with(start); }

}  // namespace

void Korv_CrossPromotion::SetCrossPromotionPanelActive(std::function<void(bool)> hook) {
  State().panelActive = std::move(hook);
}
void Korv_CrossPromotion::SetCrossPromotionPanelAllowedToOpen(std::function<bool()> hook) {
  State().allowedToOpen = std::move(hook);
}
std::vector<engine::HookState> Korv_CrossPromotion::Calls() {
  return {State().panelActive.State(), State().allowedToOpen.State()};
}

Korv_CrossPromotion* Korv_CrossPromotion::Instance() { return State().instance.Get(); }
bool Korv_CrossPromotion::IsBannerOpen() { return engine::HasServices() && State().isBannerOpen; }

// An empty address stays empty, which CreateCrossPromotion relies on to see that none is set.
// Plain http is raised to https, store schemes pass unchanged, and a text without a known scheme,
// such as "host/pic", gets https in front.
std::string Korv_CrossPromotion::FormatURL(std::string_view url) {
  if (url.empty() || StartsWith(url, "https://")) return std::string(url);
  if (StartsWith(url, "http://")) return "https://" + std::string(url.substr(7));
  if (StartsWith(url, "itms://") || StartsWith(url, "market://")) return std::string(url);
  return "https://" + std::string(url);
}

void Korv_CrossPromotion::SetUrls(const std::string& banner, const std::string& link,
                                  const std::string& clickThrough) {
  // The addresses are kept on the panel, so it has to exist first.
  Initialize();
  Korv_CrossPromotion* panel = Instance();
  if (!panel) return;
  panel->bannerURL = FormatURL(banner);
  panel->linkURL = FormatURL(link);
  panel->trackingURL = FormatURL(clickThrough);
}

void Korv_CrossPromotion::Initialize() {
  CrossPromotionState& state = State();
  if (state.instance) return;
  engine::World& world = engine::Engine::Current().GetWorld();
  engine::GameObject& panel = world.Instantiate(PanelTemplate());
  // The panel and the addresses on it survive a change of scene.
  world.KeepAcrossLoads(panel);
  state.instance = engine::Handle<Korv_CrossPromotion>(panel.GetComponent<Korv_CrossPromotion>());
}

void Korv_CrossPromotion::CreateCrossPromotion() {
  CrossPromotionState& state = State();
  // Asked first, so that a refusal neither creates the panel nor uses up the first request.
  if (!state.allowedToOpen()) return;
  Initialize();
  Korv_CrossPromotion* panel = Instance();
  if (!panel) return;
  engine::Preferences& plain = Plain();
  if (plain.Get(kFirstRequestKey) != "1") {
    // The first request after installing never shows a banner.
    plain.Set(kFirstRequestKey, "1");
  } else if (IsPastCooldown()) {
    // Returns without storing a view time, so a missing address doesn't start a cooldown.
    if (panel->bannerURL.empty() || panel->linkURL.empty()) return;
    // Run on the panel itself, so that the StopAllRoutines in Abort can end it.
    panel->StartRoutine(panel->PullCrossPromoData());
    return;
  }
  panel->CloseBanner();
}

bool Korv_CrossPromotion::IsPastCooldown() {
  std::string stored = Plain().Has(kViewTimeKey) ? Plain().Get(kViewTimeKey) : "";
  if (stored.empty()) return true;
  // A view time that can't be read back counts as none, rather than holding every
  // banner back for good.
  std::optional<std::int64_t> viewed = TicksFromText(stored);
  if (!viewed) return true;
  // Ninety minutes give 1.5 hours, and the limit has to be exceeded, not just reached. A stored
  // time ahead of the clock gives negative hours, which no limit of zero or more lets through.
  double hours = static_cast<double>(NowUtc() - *viewed) / kTicksPerHour;
  return static_cast<float>(hours) > hoursBetweenCrossPromoBanners;
}

void Korv_CrossPromotion::StoreWasViewed() { Plain().Set(kViewTimeKey, TimeText(NowUtc())); }

// Takes the banner down at once, without a fade. The hook hears false here and not in CloseBanner.
// The flag and the time scale are reset even when no panel exists.
void Korv_CrossPromotion::DestroyBanner() {
  CrossPromotionState& state = State();
  if (Korv_CrossPromotion* panel = Instance()) {
    panel->bannerTexture.reset();
    panel->bannerImage.reset();
    if (panel->container) panel->container->SetActive(false);
    if (engine::Camera* camera = panel->PanelCamera()) camera->SetEnabled(false);
    state.panelActive(false);
  }
  state.isBannerOpen = false;
  // Back to 1, whatever the scale was before OpenBanner set it to 0.
  engine::Time::SetScale(1);
}

void Korv_CrossPromotion::Abort() {
  Korv_CrossPromotion* panel = Instance();
  if (!panel || !IsBannerOpen()) return;
  // Routines and download are stopped before closing, so that neither goes on working on a banner
  // that is being closed.
  panel->StopAllRoutines();
  panel->download_.Cancel();
  panel->CloseBanner();
}

void Korv_CrossPromotion::OpenBanner() {
  // An active container means the banner is already up or still fading, so a second call changes
  // nothing.
  if (!container || container->ActiveSelf()) return;
  engine::Time::SetScale(0);
  if (engine::Camera* camera = PanelCamera()) camera->SetEnabled(true);
  container->SetActive(true);
  State().isBannerOpen = true;
  State().panelActive(true);
  fading = true;
  fadeIn = true;
}

// Only starts the closing: the container stays active and the time scale stays as it is until
// DestroyBanner. Storing the time here makes the cooldown run from the end of a showing, not its
// start.
void Korv_CrossPromotion::CloseBanner() {
  StoreWasViewed();
  State().isBannerOpen = false;
  fading = true;
  fadeIn = false;
}

void Korv_CrossPromotion::OnApplicationFocus(bool focused) {
  constexpr std::int64_t kAwayBeforeAskingAgain = 60 * engine::kTicksPerSecond;
  if (!focused) {
    appLostFocusTime = NowUtc();
    return;
  }
  // With no recorded loss of focus the request is made at once. Otherwise the absence must be
  // longer than a minute: 40 seconds away asks for nothing, 61 seconds does.
  if (!appLostFocusTime || NowUtc() - *appLostFocusTime > kAwayBeforeAskingAgain) {
    CreateCrossPromotion();
  }
}
