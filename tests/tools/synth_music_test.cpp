#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "built_sounds.h"

namespace {

constexpr double kShortestSeconds = 90;
constexpr double kMaxSeamStepsOverTypical = 4;

TEST(SynthMusic, LastsAMinuteAndAHalfAndLoopsWithoutASeam) {
  const built_sounds::Sound music = built_sounds::Load(synth::kMusicFile);
  const auto& s = music.samples;
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(music.format.channels, 1);
  EXPECT_GE(double(s.size()) / built_sounds::kRate, kShortestSeconds);

  // The step from the last sample round to the first is no bigger than the steps
  // the music takes anyway.
  double sum = 0;
  for (std::size_t i = 1; i < s.size(); ++i) sum += std::pow(double(s[i]) - s[i - 1], 2);
  const double typicalStep = std::sqrt(sum / double(s.size() - 1));
  const double seamStep = std::abs(double(s.front()) - s.back());
  EXPECT_LT(seamStep, kMaxSeamStepsOverTypical * typicalStep + 8);
  // And the sound just after the seam carries on at the level just before it, rather
  // than dropping to silence or jumping in.
  const std::size_t tenMs = built_sounds::kRate / 100;
  double before = 0, after = 0;
  for (std::size_t i = 0; i < tenMs; ++i) {
    before += std::abs(int(s[s.size() - 1 - i]));
    after += std::abs(int(s[i]));
  }
  EXPECT_GT(before, 0);
  EXPECT_LT(std::fabs(std::log(after / before)), std::log(4.0));
}

}  // namespace
