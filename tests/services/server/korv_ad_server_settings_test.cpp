/*
 * Checks how a settings reply is split into keys and values, parsed into game settings and
 * community totals, and fetched over HTTP. The first tests call the splitting and parsing steps
 * directly on text; the fetch tests run the same reply through a loopback server while frames are
 * stepped, because the answer arrives during frames. The tests share static state in KorvAdServer,
 * GameSettings and Data, so each case builds its own AdServerLaunch before touching them. A server
 * address has to be set before a fetch that should reach the loopback server.
 */
#include <gtest/gtest.h>

#include "ad_server_fixture.h"
#include "core/data.h"
#include "services/games/sheet_achievements.h"
#include "services/server/korv_ad_server.h"

namespace {

using test_web::Answer;
using test_web::HeardRequest;
using test_web::LoopbackServer;

// Parsing stops at the first bad value, so the tests below depend on which settings are read
// before others. The values include mixed spellings of true and false, a total beyond 32 bits and
// a negative total.
const char* kFullReply =
    "time:2024-01-01T10:00:00.5Z\n"
    "CoinFrequency:0.25\nCoinsPerPieceMax:4\nHitsToSmashWall:3\nTopScoreIsFriends:TRUE\n"
    "RateUsMinimumHours:12\nCheckpointsInDaily:false\nCheckpointsInSetLevels:False\n"
    "CheckpointDistance:7\nMinDeathsBetweenInterstitial:4\nMinDistanceForInterstitial:2.5\n"
    "MinSecondsBetweenInterstitial:45\nMinSurvivalPointsForInterstitial:6\n"
    "MinCoinsForDoubleReward:9\nMinDistFromCheckpointForReviveReward:1.25\n"
    "WatchForCoinsAmount:5\nWatchForCoinsDelayHours:3\nLevelsToUnlockMarathon:11\n"
    "LevelsToUnlockDaily:12\nLevelsToUnlockDailyEndless:13\nLevelsToUnlockMinimal:14\n"
    "t_TotalDeaths:12345678901\nt_TotalBounces:5\nt_TotalDistance:-3\nt_TotalPickups:77\n";

// The dereference needs a reply without repeated keys, since a repeated key makes the split return
// an empty optional.
KorvAdServer::ServerData Full() { return *KorvAdServer::SplitServerData(kFullReply); }

TEST(ServerSettings, TheFetchIsOffInThisEditionAndAnswersAtOnce) {
  AdServerLaunch launch;
  std::vector<bool> heard;
  KorvAdServer::GetDataFromServer([&](bool ok) { heard.push_back(ok); }, true);
  // No frame has been stepped, so the callback must have run inside the call itself.
  EXPECT_EQ(heard, std::vector<bool>{false});
  KorvAdServer::GetDataFromServer({}, false);
  // The data counts as got although nothing arrived; the zero time is what tells the two apart.
  EXPECT_TRUE(KorvAdServer::DataGotFromServer());
  EXPECT_EQ(KorvAdServer::TimeLastGotData(), 0);
}

TEST(ServerSettings, ReplyLinesSplitAtTheFirstColonAndAKeyNamedTwiceSpoilsTheReply) {
  AdServerLaunch launch;
  // Only a and k give entries: a keeps "b:c" because later colons belong to the value, and k keeps
  // an empty value. The one-letter line and the blank line add nothing.
  auto data = KorvAdServer::SplitServerData("a:b:c\nx\n\nno colon here\nk:\n");
  ASSERT_TRUE(data);
  EXPECT_EQ(*data, (KorvAdServer::ServerData{{"a", "b:c"}, {"k", ""}}));
  EXPECT_EQ(launch.log.Count("### bad KVP structure in server data line: no colon here"), 1);
  EXPECT_FALSE(KorvAdServer::SplitServerData("a:1\nb:2\na:3\n"));
}

TEST(ServerSettings, AFullReplySetsTheClockEveryTunableAndTheCappedCommunityTotals) {
  AdServerLaunch launch;
  EXPECT_TRUE(KorvAdServer::ParseServerData(Full()));
  std::int64_t serverTime = engine::TicksFromCivil(2024, 1, 1, 10) + 5'000'000;
  // The server's time is taken as eight hours ahead of UTC: 10:00:00.5 is stored as 02:00:00.5.
  // The half second is 5,000,000 ticks of 100 nanoseconds.
  EXPECT_EQ(KorvAdServer::TimeLastGotData(), serverTime - 8 * 3600 * engine::kTicksPerSecond);
  // Holds exactly because the launch's wall clock stands still and its local offset is zero.
  EXPECT_EQ(engine::Services().Get<engine::TrustedClock>().NowLocalTicks(),
            KorvAdServer::TimeLastGotData());
  EXPECT_FLOAT_EQ(GameSettings::CoinFrequency(), 0.25f);
  // The reply's CheckpointDistance is read back through CheckpointFrequency.
  EXPECT_EQ(GameSettings::CheckpointFrequency(), 7);
  EXPECT_FALSE(GameSettings::CheckpointsInSetLevels());
  EXPECT_TRUE(GameSettings::TopScoreIsFriends());
  EXPECT_FLOAT_EQ(GameSettings::MinDistanceFromCheckpointForReviveReward(), 1.25f);
  EXPECT_EQ(GameSettings::LevelsToUnlockMinimal(), 14);
  EXPECT_EQ(GameSettings::GlobalDeaths(), 12345678901);
  auto& achievements = Data::Achievements();
  // Beyond 32 bits the achievement reads as reached, not as a wrapped small number.
  EXPECT_EQ(achievements.Community_Deaths().currentValue,
            achievements.Community_Deaths().valueToUnlock);
  EXPECT_EQ(achievements.Community_Bounces().currentValue, 5);
  // The reply's -3 shows as 0 in the achievement, while GlobalDistance keeps the negative number,
  // as the next test checks.
  EXPECT_EQ(achievements.Community_Distance().currentValue, 0);
}

TEST(ServerSettings, AReplyStopsAtAMissingOrUnreadableValueAndSaysSo) {
  struct Case {
    std::string key, value;  // an empty value removes the key
  };
  // The values fail in different ways: 400 nines exceed a double, 4000000000 exceeds a signed
  // 32-bit int, 1e3 is refused for its exponent form, and a distance of 0 is refused although it
  // is a readable number.
  for (const Case& c :
       {Case{"CoinFrequency", ""}, Case{"CoinFrequency", "nan"}, Case{"CoinFrequency", "inf"},
        Case{"CoinFrequency", "1e3"}, Case{"CoinFrequency", std::string(400, '9')},
        Case{"CheckpointDistance", "0"}, Case{"CoinsPerPieceMax", "4000000000"},
        Case{"t_TotalPickups", ""}, Case{"time", "yesterday"}}) {
    // A new launch for each case, so that the 7 left by the t_TotalPickups case is gone when the
    // time case expects 5 again.
    AdServerLaunch launch;
    KorvAdServer::ServerData data = Full();
    if (c.value.empty())
      data.erase(c.key);
    else
      data[c.key] = c.value;
    EXPECT_FALSE(KorvAdServer::ParseServerData(data)) << c.key << "=" << c.value;
    EXPECT_EQ(launch.log.CountStartingWith("Error loading server data. Exception = "), 1) << c.key;
    // Settings stored before the stop stay stored. Only the t_TotalPickups case gets past
    // CheckpointDistance, so it reads 7 and the others keep the default 5.
    EXPECT_EQ(GameSettings::CheckpointFrequency(), c.key == "t_TotalPickups" ? 7 : 5) << c.key;
    // Even when t_TotalBounces was readable, the achievement stays at 0 because a later total
    // failed.
    EXPECT_EQ(Data::Achievements().Community_Bounces().currentValue, 0) << c.key;
    if (c.key == "t_TotalPickups") {
      EXPECT_EQ(GameSettings::GlobalDistance(), -3);
    }
  }
}

struct FetchCase {
  Answer answer;
  double frameSeconds;
  bool expected;
  bool timedOut;
};

TEST(ServerSettings, AFetchCallsBackExactlyOnceWhateverTheServerDoes) {
  std::string duplicate = std::string(kFullReply) + "CoinFrequency:0.5\n";
  // In the last case half-second frames bring the game clock to the watchdog's limit before the
  // server's three real seconds are over.
  for (const FetchCase& c : {FetchCase{Answer{.body = kFullReply}, 1.0 / 60, true, false},
                             FetchCase{Answer{.status = 404}, 1.0 / 60, false, false},
                             FetchCase{Answer{.body = duplicate}, 1.0 / 60, false, false},
                             FetchCase{Answer{.body = "time:never\n"}, 1.0 / 60, false, false},
                             FetchCase{Answer{.body = kFullReply, .delay = std::chrono::seconds(3)},
                                       0.5, false, true}}) {
    AdServerLaunch launch;
    LoopbackServer server([&](const HeardRequest&) { return c.answer; });
    KorvAdServer::SetServerUrl(server.Url());
    std::vector<bool> heard;
    KorvAdServer::StartServerDataFetch([&](bool ok) { heard.push_back(ok); });
    EXPECT_TRUE(KorvAdServer::gettingData());
    ASSERT_TRUE(launch.FramesUntil([&] { return !heard.empty(); }, c.frameSeconds));
    // Forty half-second frames are 20 seconds of game time, enough for a second callback from the
    // watchdog to show up in heard.
    launch.game.Frames(40, 0.5);  // well past the watchdog's ten seconds
    EXPECT_EQ(heard, std::vector<bool>{c.expected}) << c.answer.status;
    EXPECT_FALSE(KorvAdServer::gettingData());
    EXPECT_EQ(launch.log.Count("Server call took too long. Aborting"), c.timedOut ? 1 : 0);
    // An aborted call must also leave the web system, not just stop reporting.
    EXPECT_EQ(launch.web->Running(), 0u);
    EXPECT_EQ(server.Heard().at(0).path, "/data/android/Quibbly");
  }
}

TEST(ServerSettings, AFetchFromTheShippedEmptyAddressFailsAtOnce) {
  AdServerLaunch launch;
  std::vector<bool> heard;
  // No address is set here, so the test needs the initial one, unchanged by any earlier
  // SetServerUrl.
  KorvAdServer::StartServerDataFetch([&](bool ok) { heard.push_back(ok); });
  EXPECT_EQ(heard, std::vector<bool>{false});
  // Fifteen seconds of game time, so a watchdog left running after the immediate failure would be
  // noticed.
  launch.game.Frames(30, 0.5);
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(launch.log.Count("Server call took too long. Aborting"), 0);
}

}  // namespace
