#include "services/games/d_leaderboard.h"

#include <array>
#include <ctime>

#include "engine/scene/log.h"
#include "engine/scene/service_store.h"

namespace {

constexpr std::array<const char*, 7> kWeekdaySuffixes = {"Sun", "Mon", "Tue", "Wed",
                                                         "Thu", "Fri", "Sat"};

std::chrono::local_seconds SystemLocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  using namespace std::chrono;
  local_days day{year(local.tm_year + 1900) / month(local.tm_mon + 1) / local.tm_mday};
  return day + hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec);
}

struct LeaderboardClock {
  DLeaderboard::LocalClock now = SystemLocalNow;
};

}  // namespace

void DLeaderboard::SubmitLeaderboardScore(float) const { SubmitToServer(); }

void DLeaderboard::SubmitLeaderboardScore(std::int64_t) const { SubmitToServer(); }

void DLeaderboard::ShowLeaderboard(bool) const {}

void DLeaderboard::GetTopScore(BestScoreCallback, bool, bool) const {}

void DLeaderboard::SubmitToServer() const { engine::LogInfo("Couldn't submit leaderboard online"); }

std::string DLeaderboard::GetDayOfWeekForLeaderboard() {
  auto today =
      std::chrono::floor<std::chrono::days>(engine::Services().Get<LeaderboardClock>().now());
  return kWeekdaySuffixes[std::chrono::weekday(today).c_encoding()];
}

void DLeaderboard::SetLocalClock(LocalClock clock) {
  engine::Services().Get<LeaderboardClock>().now = clock ? std::move(clock) : SystemLocalNow;
}
