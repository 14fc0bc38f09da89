// Every recorded proof, replayed through the real game's input from a fresh launch,
// still wins its level with all three pickups in one life; and the first set's
// levels all have one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "tools/lab/proofs.h"

namespace {

std::string DataDir(const std::string& level) {
  return (std::filesystem::temp_directory_path() / ("quibbly-proof-" + level)).string();
}

class Proof : public ::testing::TestWithParam<std::string> {};

TEST_P(Proof, WinsItsLevelWithEveryPickupInOneLife) {
  lab::LabOptions options;
  lab::ProofRun run = lab::ReplayProof(GetParam(), options, DataDir(GetParam()));
  std::ostringstream line;
  lab::WriteRun(run, line);
  EXPECT_TRUE(run.error.empty()) << line.str();
  EXPECT_TRUE(run.won) << line.str();
  EXPECT_FALSE(run.died) << line.str();
  EXPECT_EQ(run.pickups, lab::kPickupsToProve) << line.str();
  EXPECT_EQ(run.mode, "SetLevel") << line.str();
}

INSTANTIATE_TEST_SUITE_P(Recorded, Proof, ::testing::ValuesIn(lab::ProvenLevels()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

TEST(Proofs, CoverTheFirstSet) {
  std::vector<std::string> proven = lab::ProvenLevels();
  for (const char* level : {"Bounce101", "LearnToBounce", "HumbleBeginnings", "WhatsThat",
                            "WhatsThis", "AboutTime", "PurpleMonkey", "ObstacleCourse",
                            "FullMetalJacket", "Spinny", "DoubleRotation", "UpAndOver"}) {
    EXPECT_NE(std::find(proven.begin(), proven.end(), level), proven.end()) << level;
  }
}

}  // namespace
