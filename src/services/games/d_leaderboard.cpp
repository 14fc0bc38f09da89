/*
 * Turns score submissions into a log line that ignores the score, and names the weekday for daily
 * boards from the trusted clock's local time.
 */
#include "services/games/d_leaderboard.h"

#include <array>

#include "engine/platform/trusted_clock.h"
#include "engine/scene/log.h"
#include "engine/scene/service_store.h"

namespace {

// Indexed by the clock's dayOfWeek, so the order matters: 0 is "Sun" and 3 is "Wed". The at()
// lookup throws for anything beyond 6.
constexpr std::array<const char*, 7> kWeekdaySuffixes = {"Sun", "Mon", "Tue", "Wed",
                                                         "Thu", "Fri", "Sat"};

}  // namespace

void DLeaderboard::SubmitLeaderboardScore(float) const { SubmitToServer(); }

void DLeaderboard::SubmitLeaderboardScore(std::int64_t) const { SubmitToServer(); }

void DLeaderboard::ShowLeaderboard(bool) const {}

void DLeaderboard::GetTopScore(BestScoreCallback, bool, bool) const {}

void DLeaderboard::SubmitToServer() const { engine::LogInfo("Couldn't submit leaderboard online"); }

std::string DLeaderboard::GetDayOfWeekForLeaderboard() {
  return kWeekdaySuffixes.at(engine::Services().Get<engine::TrustedClock>().NowLocal().dayOfWeek);
}
