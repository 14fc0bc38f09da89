/*
 * Pins down the leaderboard table and the play services facade in a game where online play is not
 * available: scores are refused with a log line, sign-in answers false and a top score comes back
 * as an error. Each test starts from its own GamesLaunch, which supplies the boards and the log
 * that the checks read. The weekday test replaces the clock sources, so its result does not depend
 * on the day it runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game_settings.h"
#include "engine/platform/trusted_clock.h"
#include "games_fixture.h"
#include "services/games/play_services_manager.h"

namespace {

// Compared with whole log lines, so a change in the wording breaks the count.
constexpr const char* kSubmitLine = "Couldn't submit leaderboard online";

TEST(Leaderboards, TheTableHoldsEveryBoard) {
  GamesLaunch launch;
  EXPECT_EQ(launch.leaderboards.Length(), 23);
  EXPECT_EQ(launch.leaderboards.DailyChallengeTue().idApple,
            "com.korvwerk.quibbly.dailychallengetue");
  // Compares addresses: the lookup by name must yield the table's own board, not an equal copy.
  EXPECT_EQ(launch.leaderboards.Item("Community_Time_02"),
            &launch.leaderboards.Community_Time_02());
}

TEST(Leaderboards, EverySubmissionWritesTheSameLineAndNothingAnswers) {
  GamesLaunch launch;
  const DLeaderboard& board = launch.leaderboards.Marathon();
  // Zero, a negative fraction, a negative 64-bit integer and a plain int go through the same
  // refusal, so four calls give four lines.
  board.SubmitLeaderboardScore(0.0f);
  board.SubmitLeaderboardScore(-12.5f);
  board.SubmitLeaderboardScore(std::int64_t{-3});
  board.SubmitLeaderboardScore(12);
  EXPECT_EQ(launch.log.Count(kSubmitLine), 4);
  // Stays false when neither the score request nor showing the board runs the callback.
  bool answered = false;
  board.GetTopScore([&](const std::string&, std::int64_t) { answered = true; }, false, false);
  board.ShowLeaderboard(true);
  EXPECT_FALSE(answered);
}

TEST(Leaderboards, TodaysBoardsTakeTheWeekdayOfTheGameClock) {
  GamesLaunch launch;
  // 1 March 2026 is a Sunday. One minute before midnight, a slip of a minute in the conversion
  // would already give the next day.
  const std::int64_t sunday = engine::TicksFromCivil(2026, 3, 1, 23, 59);
  const std::vector<std::string> suffixes{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  for (int d = 0; d < 7; ++d) {
    // Adds d whole days to the Sunday: d = 2 gives 3 March, a Tuesday, and suffix "Tue". The
    // lambda holds d and sunday by reference, so the clock must not be read after the loop has
    // ended.
    engine::ClockSources sources{.wallUtcTicks = [&] { return sunday + d * engine::kTicksPerDay; },
                                 .bootNanoseconds = [] { return std::int64_t{0}; },
                                 .bootId = [] { return std::string(); },
                                 .localOffsetTicks = [](std::int64_t) { return std::int64_t{0}; }};
    engine::Services().Emplace<engine::TrustedClock>(std::filesystem::path(), sources);
    EXPECT_EQ(DLeaderboard::GetDayOfWeekForLeaderboard(), suffixes[d]);
    // The suffix must also complete the name of an existing daily board.
    EXPECT_NE(launch.leaderboards.Item("DailyEndless" + suffixes[d]), nullptr);
  }
}

TEST(PlayServices, SignInAlwaysFailsAtOnce) {
  GamesLaunch launch;
  std::vector<bool> answers;
  auto record = [&](bool success) { answers.push_back(success); };
  PlayServicesManager::AttemptSilentConnection(record);
  PlayServicesManager::Disconnect();
  EXPECT_FALSE(PlayServicesManager::WasConnectedOnClose());
  PlayServicesManager::AttemptSilentConnection(record);
  // A null callback is accepted and adds no answer, which is why three attempts leave two entries.
  PlayServicesManager::AttemptSilentConnection(nullptr);
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_FALSE(PlayServicesManager::IsConnected());
  EXPECT_FALSE(PlayServicesManager::Connecting());
}

TEST(PlayServices, AFreshInstallTriesTheSilentSignIn) {
  GamesLaunch launch;
  // True on a fresh install, before anything has been stored.
  EXPECT_TRUE(PlayServicesManager::WasConnectedOnClose());
  PlayServicesManager::SetWasConnectedOnClose(false);
  // The fallback passed here is true, so reading false proves that the setter stored its value
  // under this key.
  EXPECT_FALSE(GameSettings::GetPrefs("connectedOnClose", true));
}

TEST(PlayServices, ShowingTheBoardListForgetsAnEarlierBoard) {
  GamesLaunch launch;
  PlayServicesManager::ShowLeaderboard("Marathon", true, true);
  EXPECT_EQ(PlayServicesManager::LoginShowLeaderboard(), "Marathon");
  EXPECT_TRUE(PlayServicesManager::LoginShowDaily());
  // With false, neither call touches the remembered board; with true, ShowLeaderboards clears both
  // the board and its daily flag.
  PlayServicesManager::ShowLeaderboards(false);
  PlayServicesManager::ShowAchievments(false);
  EXPECT_EQ(PlayServicesManager::LoginShowLeaderboard(), "Marathon");
  PlayServicesManager::ShowLeaderboards(true);
  EXPECT_FALSE(PlayServicesManager::LoginShowLeaderboard().has_value());
  EXPECT_FALSE(PlayServicesManager::LoginShowDaily());
}

TEST(PlayServices, TheFacadesTopScoreIsAnError) {
  GamesLaunch launch;
  std::string name;
  std::int64_t score = 0;
  PlayServicesManager::GetTopScore(
      [&](const std::string& n, std::int64_t s) {
        name = n;
        score = s;
      },
      "Crowns", false, false);
  EXPECT_EQ(name, "ERROR");
  EXPECT_EQ(score, -1);
  // Without a callback the request must simply return.
  PlayServicesManager::GetTopScore(nullptr, "Crowns", false, false);
}

}  // namespace
