// One board of the games service, and what a row can do with it. No games service
// is connected: a submitted score only writes a line to the engine log, showing a
// board does nothing and a top-score request never answers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class DLeaderboard {
 public:
  using BestScoreCallback = std::function<void(const std::string& name, std::int64_t score)>;

  std::string id;
  std::string idGooglePlay;
  std::string idApple;

  void SubmitLeaderboardScore(float value) const;
  void SubmitLeaderboardScore(std::int64_t value) const;
  void SubmitLeaderboardScore(int value) const { SubmitLeaderboardScore(std::int64_t{value}); }
  void ShowLeaderboard(bool showDaily) const;
  // Never calls back.
  void GetTopScore(BestScoreCallback gotBestScore, bool daily, bool friendsOnly) const;

  // "Sun" to "Sat": the suffix of today's daily boards, by the game's trusted clock.
  static std::string GetDayOfWeekForLeaderboard();

 private:
  void SubmitToServer() const;
};
