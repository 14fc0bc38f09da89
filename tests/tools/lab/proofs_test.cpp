// Every recorded proof, replayed through the real game's input from a fresh launch,
// still wins its level with all three pickups in one life, or a minimum-bounce level
// within its bounce target; the first set's levels all have one, and so does every
// minimum-bounce level.
#include <gtest/gtest.h>

#include <cctype>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "content/sheet_minimum_bounce_levels.h"
#include "core/data.h"
#include "engine/scene/service_store.h"
#include "tools/lab/proofs.h"

namespace {

std::string DataDir(const std::string& level) {
  return (std::filesystem::temp_directory_path() / ("quibbly-proof-" + level)).string();
}

class Proof : public ::testing::TestWithParam<std::string> {};

TEST_P(Proof, WinsItsLevelInOneLife) {
  lab::LabOptions options;
  lab::ProofRun run = lab::ReplayProof(GetParam(), options, DataDir(GetParam()));
  std::ostringstream line;
  lab::WriteRun(run, line);
  EXPECT_TRUE(run.error.empty()) << line.str();
  EXPECT_TRUE(run.won) << line.str();
  EXPECT_FALSE(run.died) << line.str();
  if (lab::IsMinimumBounceProof(GetParam())) {
    // Reached through the menus, and won by the game's own count of the bounces.
    EXPECT_EQ(run.mode, "MinimumBounces") << line.str();
    EXPECT_GT(run.bounces, 0) << line.str();
    EXPECT_LE(run.bounces, run.bounceTarget) << line.str();
    return;
  }
  EXPECT_EQ(run.pickups, lab::kPickupsToProve) << line.str();
  // Played as the hand-made level it is, not as a generated one.
  EXPECT_TRUE(run.mode == "SetLevel" || run.mode == "CommunitySetLevel") << line.str();
}

INSTANTIATE_TEST_SUITE_P(Recorded, Proof, ::testing::ValuesIn(lab::ProvenLevels()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // A test's name takes letters, digits and '_' only ("S-turn",
                           // "minimum_bounces/Escalator").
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

TEST(Proofs, CoverEveryMinimumBounceLevel) {
  engine::ScopedServiceStore services;
  std::vector<std::string> proven = lab::ProvenLevels();
  ASSERT_EQ(Data::MinimumBounceLevels().Length(), 12);
  for (const auto& row : Data::MinimumBounceLevels()) {
    std::string proof = lab::MinimumBounceProof(row.templateName);
    EXPECT_NE(std::find(proven.begin(), proven.end(), proof), proven.end()) << row.id;
  }
}

}  // namespace
