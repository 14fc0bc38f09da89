// The lab reaches a minimum-bounce level through the menus as a player does, and the
// simulated player, reading the bounces it has left, wins it within the target.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/inspection.h"
#include "content/d_minimum_bounce_level.h"
#include "core/score_manager.h"
#include "gameplay/level/game_type.h"
#include "gameplay/level/level_common.h"
#include "tools/lab/drive.h"
#include "tools/lab/lab_game.h"
#include "tools/lab/minimum_bounces.h"
#include "tools/lab/opened_save.h"
#include "tools/lab/proofs.h"
#include "tools/lab/simulated_player.h"

namespace {

constexpr double kPlaySeconds = 60;

TEST(MinimumBounces, TheSimulatedPlayerGoesThereThroughTheMenusAndWinsWithinTheTarget) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / "quibbly-lab-minimum-bounces";
  std::filesystem::remove_all(data);
  {
    lab::LabOptions options;
    options.game.dataDir = data.string();
    options.game.windowSize = lab::kProofScreen;
    options.pictures = false;
    std::string error;
    auto game = lab::LabGame::Start(options, error);
    ASSERT_TRUE(game) << error;
    // Two bounces for a whole level: no line may be spent on anything but ground.
    int position = -1;
    const DMinimumBounceLevel* row = lab::MinimumBounceRow("Paths Of Glory", &position);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->bounceTarget, 2);

    // On a fresh save the mode is shut: the road ends on the mode select.
    std::stringstream road, again;
    for (const std::string& step : lab::RoadToMinimumBounceLevel(position)) road << step << "\n";
    std::ostringstream log;
    EXPECT_FALSE(lab::Drive(*game, road, log));
    EXPECT_EQ(app::Inspect(game->Game()).screen, "ModeSelect");
    EXPECT_EQ(LevelCommon::CurrentLevel(), nullptr);

    lab::OpenMinimumBounces();
    again << "back\n";
    for (const std::string& step : lab::RoadToMinimumBounceLevel(position)) again << step << "\n";
    ASSERT_TRUE(lab::Drive(*game, again, log)) << log.str();
    // The player waits for the level as it comes in, then plays it.
    lab::SimulatedPlayer player(*game, {.pickupPull = 0});
    ASSERT_EQ(player.Play(kPlaySeconds), lab::SimulatedPlayer::Outcome::Won);
    LevelCommon* level = LevelCommon::CurrentLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetGameType(), GameType::MinimumBounces);
    EXPECT_EQ(level->LevelName(), "Paths Of Glory");
    EXPECT_LE(ScoreManager::CurrentBounces(), row->bounceTarget);
    EXPECT_GT(ScoreManager::CurrentBounces(), 0);
  }
  std::filesystem::remove_all(data);
}

}  // namespace
