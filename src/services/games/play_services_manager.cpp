/*
 * Answers sign-in requests with failure and remembers what was to be shown after signing in. The
 * show methods store their target in the shared state and then go through Connect, which calls
 * back before it returns. A separate stored preference decides whether a silent connection is
 * attempted at all.
 */
#include "services/games/play_services_manager.h"

#include "core/game_settings.h"
#include "engine/scene/service_store.h"

namespace {

constexpr const char* kConnectedOnCloseKey = "connectedOnClose";

// Shared by the static methods through State(), as the class itself has no data.
struct PlayServicesState {
  PlayServicesManager::Callback OnServicesInitedCallback;
  PlayServicesManager::BestScoreCallback OnGotBestScoreCallback;
  bool isGetScoresDaily = false;
  bool isGetScoresFriends = false;
  std::optional<std::string> loginShowLeaderboard;
  bool loginShowDaily = false;
  bool connecting = false;
};

PlayServicesState& State() { return engine::Services().Get<PlayServicesState>(); }

void Answer(const PlayServicesManager::Callback& callback, bool success) {
  if (callback) callback(success);
}

}  // namespace

bool PlayServicesManager::WasConnectedOnClose() {
  return GameSettings::GetPrefs(kConnectedOnCloseKey, true);
}

void PlayServicesManager::SetWasConnectedOnClose(bool connected) {
  GameSettings::SetPrefs(kConnectedOnCloseKey, connected);
}

bool PlayServicesManager::Connecting() { return State().connecting; }

void PlayServicesManager::AttemptSilentConnection(Callback completedCallback) {
  if (WasConnectedOnClose()) {
    Connect(std::move(completedCallback));
  } else {
    Answer(completedCallback, false);
  }
}

void PlayServicesManager::Connect(Callback completedCallback) {
  PlayServicesState& state = State();
  // A request made during a running sign-in is refused here, before it can replace the callback
  // that is waiting.
  if (state.connecting) {
    Answer(completedCallback, false);
    return;
  }
  state.OnServicesInitedCallback = std::move(completedCallback);
  // The parameter has been moved from, so the answer must go through the stored callback.
  Answer(state.OnServicesInitedCallback, false);
}

void PlayServicesManager::Disconnect() {
  State().connecting = false;
  // From now on AttemptSilentConnection answers false without calling Connect, until the
  // preference is set to true again.
  SetWasConnectedOnClose(false);
}

void PlayServicesManager::ShowAchievments(bool loginIfOffline) {
  if (loginIfOffline) Connect(&PlayServicesManager::OnLoginToShowAchievement);
}

void PlayServicesManager::ShowLeaderboards(bool loginIfOffline) {
  if (!loginIfOffline) return;
  // Clears a board left by an earlier ShowLeaderboard call, so that none means the full list. This
  // has to precede Connect, whose callback runs during the call.
  State().loginShowLeaderboard.reset();
  State().loginShowDaily = false;
  Connect(&PlayServicesManager::OnLoginToShowLeaderboard);
}

void PlayServicesManager::ShowLeaderboard(std::string_view leaderboardID, bool daily,
                                          bool loginIfOffline) {
  if (!loginIfOffline) return;
  State().loginShowLeaderboard = std::string(leaderboardID);
  State().loginShowDaily = daily;
  Connect(&PlayServicesManager::OnLoginToShowLeaderboard);
}

void PlayServicesManager::GetTopScore(BestScoreCallback gotBestScore, std::string_view, bool,
                                      bool) {
  // The answer comes before this method returns, so a caller must be ready for it by then.
  if (gotBestScore) gotBestScore("ERROR", -1);
}

const std::optional<std::string>& PlayServicesManager::LoginShowLeaderboard() {
  return State().loginShowLeaderboard;
}

bool PlayServicesManager::LoginShowDaily() { return State().loginShowDaily; }
