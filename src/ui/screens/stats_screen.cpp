#include "ui/screens/stats_screen.h"

#include <fmt/format.h>

#include <string>

#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "engine/platform/locale.h"
#include "engine/scene/handle.h"
#include "services/analytics/sheet_analytics.h"
#include "services/games/play_services_manager.h"
#include "services/server/korv_ad_server.h"
#include "text/language_host.h"
#include "text/sheet_copy.h"
#include "ui/widgets/ui_text.h"

namespace {

constexpr const char* kTotalFormat = "###,##0";
constexpr const char* kFigureFormat = "#,##0";

std::string Grouped(std::int64_t value, const char* pattern) {
  return engine::FormatNumber(value, pattern, engine::SystemCulture());
}

// The whole part of a distance figure. The community total comes from the server and may be
// far larger than a figure holds: it then stands at the largest.
std::int64_t WholeFigure(double shown) {
  constexpr double kPastLargest = 9223372036854775808.0;  // 2^63, exactly a double
  if (std::isnan(shown)) return 0;
  if (shown >= kPastLargest) return std::numeric_limits<std::int64_t>::max();
  if (shown < -kPastLargest) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(shown);
}

void Show(const engine::Handle<UIText>& text, const std::string& value) {
  if (UIText* label = text.Get()) label->SetText(value);
}

}  // namespace

void StatsScreen::Init() {
  UIScreenBase::Init();
  UpdateGlobalStats(true);
}

void StatsScreen::UpdateGlobalStats(bool success) {
  if (!success) return;
  // Distances are shown ten times over, as everywhere in the game.
  const float distance =
      static_cast<float>(GameSettings::GlobalDistance()) * GameSettings::DistanceDisplayMultiplyer;
  Show(globalDeaths, Grouped(GameSettings::GlobalDeaths(), kTotalFormat));
  Show(globalBounces, Grouped(GameSettings::GlobalBounces(), kTotalFormat));
  Show(globalDistance, Grouped(WholeFigure(distance), kTotalFormat));
  Show(globalPickups, Grouped(GameSettings::GlobalPickups(), kTotalFormat));
}

void StatsScreen::RefreshLoginText() {
  const auto& row =
      PlayServicesManager::IsConnected() ? Data::Copy().stats_logOut() : Data::Copy().stats_logIn();
  if (UIText* label = logInText.Get()) {
    std::string caption = DeviceUpperCase(row.copy());
    if (label->GetText() != caption) label->SetText(caption);
  }
}

void StatsScreen::OnPlayServicesLogin(bool) { RefreshLoginText(); }

void StatsScreen::ScreenOpening() {
  UIScreenBase::ScreenOpening();
  RefreshLoginText();
  engine::Handle<StatsScreen> self(this);
  KorvAdServer::GetDataFromServer(
      [self](bool success) {
        if (StatsScreen* live = self.Get()) live->UpdateGlobalStats(success);
      },
      false);
  UpdatePersonalStats();
}

void StatsScreen::UpdatePersonalStats() {
  double distance = ScoreManager::TotalDistance() * GameSettings::DistanceDisplayMultiplyer;
  Show(personalDeaths, fmt::format("{}", ScoreManager::TotalDeaths()));
  Show(personalDistance, Grouped(WholeFigure(distance), kFigureFormat));
  Show(personalBounces, fmt::format("{}", ScoreManager::TotalBounces()));
  Show(levelsCompleted, fmt::format("{}/{}", ScoreManager::GetTotalCompletedSetLevels(),
                                    Grouped(Data::SetLevels().Length(), kFigureFormat)));
  Show(setLevelDeaths, Grouped(ScoreManager::GetTotalDeathsForSetLevels(), kFigureFormat));
  Show(endlessDeaths, Grouped(ScoreManager::GetDeathsForMarathon(), kFigureFormat));
  Show(dailyDeaths, Grouped(std::int64_t{ScoreManager::GetDeathsForDaily()} +
                                ScoreManager::GetDeathsForDailyEndless(),
                            kFigureFormat));
}

void StatsScreen::Update() { RefreshLoginText(); }

void StatsScreen::OnClickAchievements() {
  PlayServicesManager::ShowAchievments(true);
  Data::Analytics().Achievements_Open().Log(1);
}

void StatsScreen::OnClickLeaderboards() {
  PlayServicesManager::ShowLeaderboards(true);
  Data::Analytics().Leaderboards_Open().Log(1);
}
