// Signing in to the games service and opening its own achievement and board
// screens. No games service is connected: every sign-in reports failure to its
// callback at once, the player is never connected, and the screens never open.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class PlayServicesManager {
 public:
  using Callback = std::function<void(bool success)>;
  using BestScoreCallback = std::function<void(const std::string& name, std::int64_t score)>;

  // Whether the player was signed in when the game last closed (stored; true when absent).
  static bool WasConnectedOnClose();
  static void SetWasConnectedOnClose(bool connected);
  static bool IsConnected() { return false; }
  static bool Connecting();

  static void AttemptSilentConnection(Callback completedCallback = nullptr);
  static void Connect(Callback completedCallback);
  static void Disconnect();

  static void ShowAchievments(bool loginIfOffline);
  static void ShowLeaderboards(bool loginIfOffline);
  static void ShowLeaderboard(std::string_view leaderboardID, bool daily, bool loginIfOffline);
  // Answers "ERROR" and -1 at once.
  static void GetTopScore(BestScoreCallback gotBestScore, std::string_view leaderboardID,
                          bool daily, bool friendsOnly);

  // The board to show once signed in (none: the list of all boards), and whether it is daily.
  static const std::optional<std::string>& LoginShowLeaderboard();
  static bool LoginShowDaily();

 private:
  static void OnLoginToShowAchievement(bool) {}
  static void OnLoginToShowLeaderboard(bool) {}
};
