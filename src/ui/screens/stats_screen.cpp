/*
 * The community totals are written from stored settings, at Init and again when a server request
 * succeeds, while the personal figures are read from the score records on each opening. The
 * sign-in caption is checked against the connection on every update, so it also follows a change
 * made outside this screen.
 */
#include "ui/screens/stats_screen.h"

#include <fmt/format.h>

#include <string>

#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "engine/scene/handle.h"
#include "services/analytics/sheet_analytics.h"
#include "services/games/play_services_manager.h"
#include "services/server/korv_ad_server.h"
#include "text/language_host.h"
#include "text/sheet_copy.h"
#include "ui/screens/game_screen_figures.h"
#include "ui/widgets/ui_text.h"

namespace {

void Show(const engine::Handle<UIText>& text, const std::string& value) {
  if (UIText* label = text.Get()) label->SetText(value);
}

}  // namespace

void StatsScreen::Init() {
  UIScreenBase::Init();
  // Passing true shows the stored totals right away, before any request is made.
  UpdateGlobalStats(true);
}

void StatsScreen::UpdateGlobalStats(bool success) {
  // A failed request leaves the earlier totals on the labels.
  if (!success) return;
  // Distances are shown ten times over, as everywhere in the game.
  const float distance =
      static_cast<float>(GameSettings::GlobalDistance()) * GameSettings::DistanceDisplayMultiplyer;
  Show(globalDeaths, figures::Grouped(GameSettings::GlobalDeaths()));
  Show(globalBounces, figures::Grouped(GameSettings::GlobalBounces()));
  Show(globalDistance, figures::Grouped(figures::Rounded(distance)));
  Show(globalPickups, figures::Grouped(GameSettings::GlobalPickups()));
}

void StatsScreen::RefreshLoginText() {
  const auto& row =
      PlayServicesManager::IsConnected() ? Data::Copy().stats_logOut() : Data::Copy().stats_logIn();
  if (UIText* label = logInText.Get()) {
    std::string caption = DeviceUpperCase(row.copy());
    // Update calls this continually, so the label is written only when its caption really changes.
    if (label->GetText() != caption) label->SetText(caption);
  }
}

// The result passed in is ignored; the caption goes by IsConnected alone.
void StatsScreen::OnPlayServicesLogin(bool) { RefreshLoginText(); }

void StatsScreen::ScreenOpening() {
  UIScreenBase::ScreenOpening();
  RefreshLoginText();
  engine::Handle<StatsScreen> self(this);
  // The handle lets a late answer find out that the screen is gone.
  KorvAdServer::GetDataFromServer(
      [self](bool success) {
        if (StatsScreen* live = self.Get()) live->UpdateGlobalStats(success);
      },
      false);
  UpdatePersonalStats();
}

void StatsScreen::UpdatePersonalStats() {
  // Scaled before rounding, so fractions still count: with a multiplier of 10, 12.34 enters the
  // rounding as 123.4.
  double distance = ScoreManager::TotalDistance() * GameSettings::DistanceDisplayMultiplyer;
  Show(personalDeaths, fmt::format("{}", ScoreManager::TotalDeaths()));
  Show(personalDistance, figures::Grouped(figures::Rounded(distance)));
  Show(personalBounces, fmt::format("{}", ScoreManager::TotalBounces()));
  Show(levelsCompleted, fmt::format("{}/{}", ScoreManager::GetTotalCompletedSetLevels(),
                                    figures::Grouped(Data::SetLevels().Length())));
  Show(setLevelDeaths, figures::Grouped(ScoreManager::GetTotalDeathsForSetLevels()));
  Show(endlessDeaths, figures::Grouped(ScoreManager::GetDeathsForMarathon()));
  // The first count is widened before the addition, so the sum is made in 64 bits: two counts of
  // 2,000,000,000 give 4,000,000,000, which a 32-bit int cannot hold.
  Show(dailyDeaths, figures::Grouped(std::int64_t{ScoreManager::GetDeathsForDaily()} +
                                     ScoreManager::GetDeathsForDailyEndless()));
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
