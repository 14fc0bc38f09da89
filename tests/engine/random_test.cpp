#include "engine/scene/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

#include "engine/scene/service_store.h"

using engine::Random;

namespace {

std::vector<float> MixedDraws(int seed) {
  Random::SetSeed(seed);
  std::vector<float> out;
  for (int i = 0; i < 20; ++i) {
    out.push_back(static_cast<float>(Random::Range(-10, 10)));
    out.push_back(Random::Range(2.0f, 10.0f));
  }
  return out;
}

}  // namespace

TEST(Random, EqualSeedsGiveEqualSequencesAndOtherSeedsOthers) {
  engine::ScopedServiceStore services;
  std::vector<float> first = MixedDraws(20260301);
  Random::Range(0, 100);  // draws in between must not matter after a re-seed
  EXPECT_EQ(MixedDraws(20260301), first);
  EXPECT_NE(MixedDraws(20260302), first);
}

TEST(Random, IntegerDrawsStayBelowTheUpperBoundAndReachEveryValue) {
  engine::ScopedServiceStore services;
  struct Case {
    int min, max;
  };
  for (Case c : {Case{0, 4}, Case{-10, 10}, Case{7, 12}, Case{4, 109}, Case{-50, 50}}) {
    std::set<int> seen;
    for (int i = 0; i < 4000; ++i) {
      int r = Random::Range(c.min, c.max);
      ASSERT_GE(r, c.min);
      ASSERT_LT(r, c.max);
      seen.insert(r);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << ".." << c.max;
  }
}

TEST(Random, AnEmptyRangeGivesItsLowerBound) {
  engine::ScopedServiceStore services;
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 3), 5);
}

TEST(Random, FloatDrawsStayWithinBothEnds) {
  engine::ScopedServiceStore services;
  float low = 10, high = 0;
  for (int i = 0; i < 2000; ++i) {
    float f = Random::Range(-9.0f, 9.0f);
    ASSERT_GE(f, -9.0f);
    ASSERT_LE(f, 9.0f);
    low = std::min(low, f);
    high = std::max(high, f);
    float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
  EXPECT_LT(low, -8.5f);
  EXPECT_GT(high, 8.5f);
  EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

// Level generation seeds once per piece and then draws the piece and its flip,
// each after seeding again. Every pair of a 40-piece pool must be possible.
TEST(Random, ReseededDrawsOfDifferentRangesReachEveryPair) {
  engine::ScopedServiceStore services;
  std::set<std::pair<int, int>> pairs;
  for (int seed = 0; seed < 4000; ++seed) {
    Random::SetSeed(seed);
    int piece = Random::Range(0, 40);
    Random::SetSeed(seed);
    int flip = Random::Range(0, 4);
    pairs.insert({piece, flip});
  }
  EXPECT_EQ(pairs.size(), 160u);
}

// Seeds of the day may differ only above their low bits; the difficulty of the
// day must still change from day to day.
TEST(Random, SeedsSharingTheirLowBitsPickEveryDifficultyAcrossAYear) {
  engine::ScopedServiceStore services;
  std::array<int, 4> counts{};
  for (int day = 0; day < 365; ++day) {
    Random::SetSeed(day << 16);
    ++counts[static_cast<size_t>(Random::Range(0, 4))];
  }
  for (int count : counts) EXPECT_GT(count, 50);
}

TEST(Random, ARelaunchStartsTheGeneratorAfresh) {
  std::vector<int> first, second;
  {
    engine::ScopedServiceStore services;
    for (int i = 0; i < 10; ++i) first.push_back(Random::Range(0, 1000));
  }
  {
    engine::ScopedServiceStore services;
    for (int i = 0; i < 10; ++i) second.push_back(Random::Range(0, 1000));
  }
  EXPECT_EQ(first, second);
}
