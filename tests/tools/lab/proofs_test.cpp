// Every recorded proof, replayed through the real game's input from a fresh launch,
// still wins its level with all three pickups in one life; and the first set's
// levels all have one.
#include <gtest/gtest.h>

#include <cctype>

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
  // Played as the hand-made level it is, not as a generated one.
  EXPECT_TRUE(run.mode == "SetLevel" || run.mode == "CommunitySetLevel") << line.str();
}

INSTANTIATE_TEST_SUITE_P(Recorded, Proof, ::testing::ValuesIn(lab::ProvenLevels()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // A test's name takes letters, digits and '_' only ("S-turn").
                           std::string name = info.param;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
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
