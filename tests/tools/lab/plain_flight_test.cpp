// A frame of plain flight allocates nothing: on the busiest level, the simulated
// player's stretch of play is played a second time, once every sound, pool and cache
// has met it, and no frame of plain flight in it may reach the heap. Allocations are
// counted on a release build only, and not under a sanitizer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gameplay/level/level_common.h"
#include "tools/lab/allocations.h"
#include "tools/lab/bench.h"
#include "tools/lab/lab_game.h"
#include "tools/lab/plain_flight.h"
#include "tools/lab/simulated_player.h"

namespace {

constexpr double kStretchSeconds = 20;  // of game time, played twice
constexpr int kFewestFlightFrames = 300;

TEST(PlainFlight, NoFrameOfItAllocatesOnceTheStretchHasBeenPlayedBefore) {
#ifndef NDEBUG
  GTEST_SKIP() << "allocations are measured on a release build";
#endif
  if (!lab::CountsAllocations()) GTEST_SKIP() << "this build counts no allocations";
  std::filesystem::path data = std::filesystem::temp_directory_path() / "quibbly-lab-flight";
  std::filesystem::remove_all(data);
  lab::LabOptions options;
  options.game.dataDir = data.string();
  options.game.level = lab::BusiestLevel();
  options.pictures = false;
  options.seed = 7;
  std::string error;
  auto lab = lab::LabGame::Start(options, error);
  ASSERT_TRUE(lab) << error;

  lab::SimulatedPlayer(*lab).Play(kStretchSeconds);
  ASSERT_TRUE(LevelCommon::CurrentLevel());
  LevelCommon::CurrentLevel()->RestartLevel(true, false);
  lab->Frames(2);

  lab::PlainFlight flight;
  int flightFrames = 0, allocating = 0;
  std::int64_t allocations = 0;
  lab->WatchFrames([&] {
    if (!flight.Judge(*lab)) return;
    ++flightFrames;
    allocations += lab->LastFrame().allocations;
    allocating += lab->LastFrame().allocations > 0 ? 1 : 0;
  });
  lab::SimulatedPlayer(*lab).Play(kStretchSeconds);
  lab->WatchFrames({});
  lab.reset();
  std::filesystem::remove_all(data);

  EXPECT_GE(flightFrames, kFewestFlightFrames) << "too little flight to judge";
  EXPECT_EQ(allocating, 0) << allocations << " allocations in " << flightFrames
                           << " frames of plain flight";
}

}  // namespace
