// The simulated player wins each level of the first set through touches alone, and
// the touches it made win the level again when replayed from a fresh launch.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "gameplay/level/level_common.h"
#include "tools/lab/drive.h"
#include "tools/lab/lab_game.h"
#include "tools/lab/simulated_player.h"

namespace {

constexpr double kPlaySeconds = 120;  // far more than any of these levels takes

// A data folder of the test's own, removed again at the end.
struct DataFolder {
  explicit DataFolder(const std::string& name)
      : path(std::filesystem::temp_directory_path() / ("quibbly-lab-" + name)) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~DataFolder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

std::unique_ptr<lab::LabGame> Launch(const std::string& level, const DataFolder& data) {
  lab::LabOptions options;
  options.game.dataDir = data.path.string();
  options.game.level = level;
  options.pictures = false;
  std::string error;
  auto game = lab::LabGame::Start(options, error);
  EXPECT_TRUE(game) << error;
  return game;
}

struct FirstSetLevel {
  int row;
  const char* name;
};

void PrintTo(const FirstSetLevel& level, std::ostream* out) { *out << level.name; }

class FirstSet : public ::testing::TestWithParam<FirstSetLevel> {};

TEST_P(FirstSet, IsWonThroughTouchesThatReplayTheWin) {
  const FirstSetLevel& level = GetParam();
  std::string script;
  {
    DataFolder data(std::string(level.name) + "-play");
    auto game = Launch(level.name, data);
    ASSERT_TRUE(game);
    ASSERT_EQ(Data::SetLevels().Item(level.row).templateName, level.name)
        << "the first set's levels have moved";
    lab::SimulatedPlayer player(*game);
    ASSERT_EQ(player.Play(kPlaySeconds), lab::SimulatedPlayer::Outcome::Won);
    EXPECT_GT(player.Lines(), 2);
    for (const std::string& step : player.Script()) script += step + "\n";
  }
  DataFolder data(std::string(level.name) + "-replay");
  auto game = Launch(level.name, data);
  ASSERT_TRUE(game);
  std::istringstream steps(script + "wait 0.1\n");
  std::ostringstream out;
  ASSERT_TRUE(lab::Drive(*game, steps, out)) << out.str();
  LevelCommon* played = LevelCommon::CurrentLevel();
  ASSERT_NE(played, nullptr);
  EXPECT_TRUE(played->didWinLevel());
  EXPECT_FALSE(played->didBallDie());
}

INSTANTIATE_TEST_SUITE_P(
    TheTwelve, FirstSet,
    ::testing::Values(FirstSetLevel{0, "Bounce101"}, FirstSetLevel{1, "LearnToBounce"},
                      FirstSetLevel{2, "HumbleBeginnings"}, FirstSetLevel{3, "WhatsThat"},
                      FirstSetLevel{4, "WhatsThis"}, FirstSetLevel{5, "AboutTime"},
                      FirstSetLevel{6, "PurpleMonkey"}, FirstSetLevel{7, "ObstacleCourse"},
                      FirstSetLevel{8, "FullMetalJacket"}, FirstSetLevel{9, "Spinny"},
                      FirstSetLevel{10, "DoubleRotation"}, FirstSetLevel{11, "UpAndOver"}),
    [](const ::testing::TestParamInfo<FirstSetLevel>& info) {
      return std::string(info.param.name);
    });

// The hand that rates the levels shakes: its lines land off the plan, the same way
// again for the same seed, and otherwise for another.
TEST(UnsteadyHand, DrawsOffThePlanAndRepeatsForTheSameSeed) {
  auto play = [](std::optional<unsigned> seed) {
    DataFolder data(seed ? "unsteady-" + std::to_string(*seed) : "steady");
    auto game = Launch("Bounce101", data);
    if (!game) return std::vector<std::string>{};
    lab::PlayStyle style;
    if (seed) {
      style.lineErrorUnits = 0.25f;
      style.timingErrorSeconds = 0.05;
      style.unsteadySeed = *seed;
    }
    lab::SimulatedPlayer player(*game, style);
    player.Play(kPlaySeconds);
    return player.Script();
  };
  std::vector<std::string> steady = play(std::nullopt), shaky = play(1u);
  ASSERT_FALSE(steady.empty());
  ASSERT_FALSE(shaky.empty());
  EXPECT_NE(shaky, steady);
  EXPECT_EQ(play(1u), shaky);
  EXPECT_NE(play(2u), shaky);
}

}  // namespace
