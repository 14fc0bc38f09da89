#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "built_sounds.h"
#include "content/audio_clip_files.h"
#include "sound_recipes.h"
#include "sound_render.h"

namespace {

using built_sounds::kFullScale;
using built_sounds::Load;
using built_sounds::LoadRow;
using built_sounds::LoudnessDb;
using built_sounds::Row;
using built_sounds::Sound;
using built_sounds::TableRows;

constexpr double kMaxPeakDbfs = -0.5;
constexpr double kMaxOffset = 0.002;      // of full scale
constexpr int kMaxEndSample = 16;         // in steps of 1/32768
constexpr double kMaxFamilySpreadDb = 3;  // loudest to quietest within a family
constexpr double kEffectsOverMusicDb = 6;
constexpr std::size_t kEdgeSamples = 44;  // 1 ms

double PeakDbfs(const std::vector<std::int16_t>& s) {
  int peak = 1;
  for (std::int16_t v : s) peak = std::max(peak, std::abs(int(v)));
  return 20 * std::log10(peak / kFullScale);
}

double MeanAbs(const std::int16_t* from, std::size_t count) {
  double sum = 0;
  for (std::size_t i = 0; i < count; ++i) sum += std::abs(int(from[i]));
  return sum / double(count);
}

// Names the family in the same words a player would: buttons, line bounces, ...
std::string FamilyOf(std::string_view id) {
  for (const char* prefix : {"UI_", "Bouncy", "Bounce", "Smashy"}) {
    if (id.starts_with(prefix)) return prefix;
  }
  return "events";
}

TEST(SynthSounds, EveryRowOfTheSoundTableHasAMonoFileTheGameCanRead) {
  const std::vector<Row> rows = TableRows();
  ASSERT_EQ(rows.size(), 184u) << "185 rows, two of them one clip";
  EXPECT_EQ(rows.size(), synth::SoundRecipes().size());
  EXPECT_EQ(synth::SoundFileName(4, "Bounce1"), "004_Bounce1.wav");
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.id));
    const Sound sound = LoadRow(row);
    EXPECT_EQ(sound.format.channels, 1);
    EXPECT_EQ(sound.format.sampleRate, built_sounds::kRate);
    EXPECT_GT(sound.samples.size(), std::size_t(built_sounds::kRate / 10));
  }
}

TEST(SynthSounds, NoneClipsClicksAtItsEndsOrCarriesAnOffset) {
  for (const Row& row : TableRows()) {
    SCOPED_TRACE(std::string(row.id));
    const Sound sound = LoadRow(row);
    const auto& s = sound.samples;
    ASSERT_GT(s.size(), 2 * kEdgeSamples);
    EXPECT_LT(PeakDbfs(s), kMaxPeakDbfs);
    double sum = 0;
    for (std::int16_t v : s) sum += v;
    EXPECT_LT(std::fabs(sum / double(s.size())) / kFullScale, kMaxOffset);
    EXPECT_LE(std::abs(int(s.front())), kMaxEndSample);
    EXPECT_LE(std::abs(int(s.back())), kMaxEndSample);
    // The ends ramp: their first and last millisecond are quiet next to the peak.
    const double peak = std::pow(10, PeakDbfs(s) / 20) * kFullScale;
    EXPECT_LT(MeanAbs(s.data(), kEdgeSamples), 0.3 * peak);
    EXPECT_LT(MeanAbs(s.data() + s.size() - kEdgeSamples, kEdgeSamples), 0.05 * peak);
  }
}

// Measured as the game plays them, each at its row's volume.
TEST(SynthSounds, EachFamilyIsEvenlyLoudAndStandsAboveTheMusic) {
  std::map<std::string, std::vector<double>> families;
  for (const Row& row : TableRows()) {
    const double played = LoudnessDb(LoadRow(row).samples) + 20 * std::log10(row.volume);
    families[FamilyOf(row.id)].push_back(played);
  }
  const double music = LoudnessDb(Load(synth::kMusicFile).samples);
  ASSERT_EQ(families.size(), 5u);
  for (const auto& [family, loudness] : families) {
    SCOPED_TRACE(family);
    const auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
    EXPECT_LT(*loudest - *quietest, kMaxFamilySpreadDb);
    EXPECT_GT(*quietest - music, kEffectsOverMusicDb);
  }
}

// The sharpest pluck over the loudest moment of the music still stays under full
// scale, so a bounce never makes the mix clip.
TEST(SynthSounds, AnEffectOverTheMusicLeavesHeadroom) {
  const double musicPeak = std::pow(10, PeakDbfs(Load(synth::kMusicFile).samples) / 20);
  for (const Row& row : TableRows()) {
    SCOPED_TRACE(std::string(row.id));
    const double peak = std::pow(10, PeakDbfs(LoadRow(row).samples) / 20) * row.volume;
    EXPECT_LT(peak + musicPeak, 0.95);
  }
}

TEST(SynthSounds, NoTwoAreTheSame) {
  std::map<std::vector<std::int16_t>, std::string_view> seen;
  for (const Row& row : TableRows()) {
    const auto [where, added] = seen.emplace(LoadRow(row).samples, row.id);
    EXPECT_TRUE(added) << row.id << " is the same as " << where->second;
  }
}

// The files are what the synthesiser makes now, sample for sample, and it makes the
// same samples every time: a build that is not repeatable, or stale files, fail here.
TEST(SynthSounds, TheBuiltFilesAreWhatTheRecipesMakeEveryTime) {
  for (std::size_t at : {0, 3, 40, 114, 149, 181}) {
    const synth::SoundRecipe& recipe = synth::SoundRecipes()[at];
    const int position = audio_clips::PositionOf(recipe.id);
    SCOPED_TRACE(recipe.id);
    const auto first = synth::RenderSound(recipe, std::uint32_t(position + 1));
    EXPECT_EQ(first, synth::RenderSound(recipe, std::uint32_t(position + 1)));
    const Sound built = LoadRow({position, recipe.id});
    ASSERT_EQ(built.samples.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
      ASSERT_EQ(built.samples[i], std::int16_t(std::lround(first[i] * 32767))) << "sample " << i;
    }
  }
}

}  // namespace
