// Every track mode loads with its backdrop and plays headless to death and, where it
// has one, to the finish, with its records written.
#include <gtest/gtest.h>
#include <functional>

#include "app/templates/backdrop_art.h"
#include "content/sheet_community_levels.h"
#include "core/data.h"
#include "core/score_manager.h"
#include "engine/scene/random.h"
#include "gameplay/camera/background.h"
#include "level_fixture.h"

namespace level_test {
namespace {

// A row holds functions, not results, because the table is built before any game exists; a test
// calls them only after its LevelGame is up.
struct Mode {
  const char* name;
  std::function<LevelCommon*()> load;
  std::function<int()> deaths;
  std::function<bool()> completed;  // none for an endless mode
};

// The order counts: the modes with a finish come first, and the finish suite takes just the first
// four rows. The index or item that a row loads and the name that it looks up must mean the same
// level, as 3 and "Whats That" do.
const Mode kModes[] = {
    {"SetLevel", [] { return LevelCommon::LoadSetLevel(3); },
     [] { return ScoreManager::GetDeathsForSetLevel("Whats That"); },
     [] { return ScoreManager::IsSetLevelComplete("Whats That"); }},
    {"Community",
     [] { return LevelCommon::LoadCommunitySetLevel(Data::CommunityLevels().Item(0), 0); },
     [] { return ScoreManager::GetDeathsForSetLevel("Valley"); },
     [] { return ScoreManager::IsSetLevelComplete("Valley"); }},
    {"MinimumBounces", [] { return LevelCommon::LoadMinBounceSetLevel(0); },
     [] { return ScoreManager::GetDeathsForMinBounceLevel("Escalator"); },
     [] { return ScoreManager::IsMinBounceLevelComplete("Escalator"); }},
    {"Daily", [] { return LevelCommon::LoadDailyChallenge(); },
     [] { return ScoreManager::GetDeathsForDaily(); },
     [] { return ScoreManager::IsDailyComplete(); }},
    {"DailyEndless", [] { return LevelCommon::LoadDailyEndless(); },
     [] { return ScoreManager::GetDeathsForDailyEndless(); }, nullptr},
    {"Marathon", [] { return LevelCommon::LoadMarathonMode(); },
     [] { return ScoreManager::GetDeathsForMarathon(); }, nullptr},
};

// GoogleTest finds this overload by the argument's namespace and prints the mode's name in its
// messages, where it would otherwise dump the bytes of the struct.
void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

class TrackModes : public testing::TestWithParam<Mode> {};
// A second class over the same parameter type lets the finish test be instantiated with fewer rows
// than the death test.
class FiniteTrackModes : public testing::TestWithParam<Mode> {};

TEST_P(TrackModes, DiesOffTheTrackWithTheDeathAndDistanceRecorded) {
  // The mode's name goes into the folder name, and the records start empty, so exactly one death
  // can be expected below.
  LevelGame game(std::string("death-") + GetParam().name);
  ASSERT_NE(GetParam().load(), nullptr);
  game.StartRun();
  // Three pieces of progress come before the fall, so that there is a distance to record; a ball
  // dropped at the start could leave it at 1 or less.
  game.StepAlongTrack(3);
  EXPECT_GT(ScoreManager::CurrentDistance(), 1.0f);
  game.DropOffTrack();
  EXPECT_TRUE(game.Level().didBallDie());
  EXPECT_EQ(GetParam().deaths(), 1);
  EXPECT_EQ(game.gameEndSwitches, 1);
  if (game.Level().GetGameType() == GameType::Marathon) {
    EXPECT_GT(ScoreManager::GetDistanceForMarathon(), 1.0f);
  }
}

TEST_P(FiniteTrackModes, ReachesTheFinishAndIsRecordedComplete) {
  LevelGame game(std::string("finish-") + GetParam().name);
  ASSERT_NE(GetParam().load(), nullptr);
  game.StartRun();
  // Walking past the piece count brings the end piece into the window, where CrossFinish looks for
  // it; a level of 10 pieces is walked in 11 steps.
  game.StepAlongTrack(game.Track().levelPiecesCount() + 1);
  game.CrossFinish();
  EXPECT_TRUE(game.Level().didWinLevel());
  EXPECT_TRUE(GetParam().completed());
  // A win must leave the death count alone, though it switches to the game end once, just as a
  // death does.
  EXPECT_EQ(GetParam().deaths(), 0);
  EXPECT_EQ(game.gameEndSwitches, 1);
}

// The backdrop art that a level asks for when it is loaded.
std::string BackdropOf(const std::function<LevelCommon*()>& load) {
  std::string asked;
  // The loader writes to a local string by reference, so it has to be replaced before this
  // function returns. If a load asks more than once, the last path is kept; if it never asks, the
  // result is empty.
  Background::SetTextureLoader([&asked](const std::string& path) -> const engine::Texture* {
    asked = path;
    return nullptr;  // headless: nothing to draw it with
  });
  EXPECT_NE(load(), nullptr);
  app::InstallBackdropTiles();  // the game's own loader again
  return asked;
}

// Hand-made levels take the backdrop of their position, ten backdrops round; a daily
// level takes one drawn from its seed, whatever the generator did before.
TEST(LevelBackdrops, FollowThePositionOrTheSeedOfTheLevel) {
  LevelGame game("backdrops");
  struct Case {
    const char* level;
    std::function<LevelCommon*()> load;
    const char* backdrop;
  };
  // Positions wrap after ten: 10 gives the backdrop of 0, and 119 that of 9. Community and
  // minimum-bounce levels go by their own position in the same round, so both levels at position 2
  // get BG_Circles.
  const Case cases[] = {
      {"set level 0", [] { return LevelCommon::LoadSetLevel(0); }, "BG_Squared"},
      {"set level 9", [] { return LevelCommon::LoadSetLevel(9); }, "BG_Wavy"},
      {"set level 10", [] { return LevelCommon::LoadSetLevel(10); }, "BG_Squared"},
      {"set level 119", [] { return LevelCommon::LoadSetLevel(119); }, "BG_Wavy"},
      {"community level 2",
       [] { return LevelCommon::LoadCommunitySetLevel(Data::CommunityLevels().Item(2), 2); },
       "BG_Circles"},
      {"minimum-bounce level 2", [] { return LevelCommon::LoadMinBounceSetLevel(2); },
       "BG_Circles"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BackdropOf(c.load), std::string("Textures/BG/") + c.backdrop) << c.level;
  }
  for (auto load : {&LevelCommon::LoadDailyChallenge, &LevelCommon::LoadDailyEndless}) {
    std::string first = BackdropOf(load);
    EXPECT_TRUE(first.starts_with("Textures/BG/BG_")) << first;
    // Reseeding the shared generator and drawing from it once shifts its state between the two
    // loads. The same backdrop must still come out, which fails if the choice leans on whatever
    // state the generator was left in.
    engine::Random::SetSeed(7);
    engine::Random::Range(0, 1000);
    EXPECT_EQ(BackdropOf(load), first);
  }
}

// The mode's name becomes the last part of the test's name, so names in the table must be unique
// and free of spaces and punctuation.
auto ModeName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Level, TrackModes, testing::ValuesIn(kModes), ModeName);
// The endless modes, last in the table, have no finish.
INSTANTIATE_TEST_SUITE_P(Level, FiniteTrackModes, testing::ValuesIn(kModes, kModes + 4), ModeName);

}  // namespace
}  // namespace level_test
