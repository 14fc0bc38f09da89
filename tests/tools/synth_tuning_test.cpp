/*
 * Checks that the built line-bounce sounds are in tune with the music. For each such recipe the
 * built file is loaded by its row, its pitch is measured from the samples by autocorrelation, and
 * the result is compared in cents with the frequency of the recipe's note. That expected note must
 * itself lie in G major.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "built_sounds.h"
#include "content/audio_clip_files.h"
#include "dsp.h"
#include "sound_recipes.h"

namespace {

constexpr double kMaxCentsOff = 25;
constexpr std::size_t kSettledSample = 1100;  // 25 ms in: past the attack, before a second note
constexpr std::size_t kWindow = 1024;
constexpr double kLowestHz = 120, kHighestHz = 2800;

// The fundamental of a stretch of sound: the shortest lag at which it nearly repeats.
double FundamentalHz(const std::vector<std::int16_t>& s, std::size_t from) {
  const std::size_t minLag = std::size_t(built_sounds::kRate / kHighestHz);
  // The lowest pitch gives the longest lag. At about 44 samples a millisecond the search runs from
  // lag 15 to some 367.
  const std::size_t maxLag = std::size_t(built_sounds::kRate / kLowestHz);
  // Indexed by the lag itself. The extra room holds maxLag + 1, so that the last candidate still
  // has a neighbour on its right.
  std::vector<double> r(maxLag + 2, 0.0);
  double best = 0;
  for (std::size_t lag = minLag; lag <= maxLag + 1; ++lag) {
    double sum = 0, energy = 0;
    for (std::size_t i = from; i < from + kWindow; ++i) {
      sum += double(s[i]) * s[i + lag];
      // The mean energy of the two windows, which keeps the ratio at 1 or below even when the note
      // is dying away.
      energy += 0.5 * (double(s[i]) * s[i] + double(s[i + lag]) * s[i + lag]);
    }
    r[lag] = sum / std::max(energy, 1.0);
    best = std::max(best, r[lag]);
  }
  for (std::size_t lag = minLag + 1; lag <= maxLag; ++lag) {
    const bool peak = r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1];
    // Twice the period repeats nearly as well as the period, so the first peak within 90% of the
    // best is taken; the highest one could read an octave low.
    if (!peak || r[lag] < 0.9 * best) continue;
    // A parabola through three points finds the peak between whole lags: 0.90, 0.98, 0.94 bend by
    // -0.12 and shift it by 0.17. Without this, one lag at 50 is already about 34 cents, more than
    // the test allows.
    const double bend = r[lag - 1] - 2 * r[lag] + r[lag + 1];
    const double shift = bend != 0 ? 0.5 * (r[lag - 1] - r[lag + 1]) / bend : 0;
    return built_sounds::kRate / (double(lag) + shift);
  }
  return 0;
}

bool InGMajor(double hz) {
  // 392 Hz lies two semitones below 440, so it becomes 67, and 67 % 12 is 7, the G that opens the
  // list below.
  const int semitone = int(std::lround(12 * std::log2(hz / 440.0))) + 69;
  const int pitchClass = semitone % 12;
  for (int inKey : {7, 9, 11, 0, 2, 4, 6}) {
    if (pitchClass == inKey) return true;
  }
  return false;
}

bool IsLineBounce(synth::Voice v) {
  using synth::Voice;
  return v == Voice::Marimba || v == Voice::Keys || v == Voice::Pluck || v == Voice::PulseLead;
}

// Bounces play over the music in any order, so each must sound the note of its recipe,
// and that note must belong to the music's key.
TEST(SynthTuning, EveryLineBounceSoundsItsNoteInTheKeyOfTheMusic) {
  const auto recipes = synth::SoundRecipes();
  int checked = 0;
  for (const synth::SoundRecipe& recipe : recipes) {
    if (!IsLineBounce(recipe.voice)) continue;
    SCOPED_TRACE(std::string(recipe.id) + " " + recipe.note);
    const auto sound = built_sounds::LoadRow({audio_clips::PositionOf(recipe.id), recipe.id});
    // The longest lag reads past the window by up to maxLag samples, which the 400 covers.
    ASSERT_GT(sound.samples.size(), kSettledSample + kWindow + 400);
    const double expected = synth::NoteHz(recipe.note);
    EXPECT_TRUE(InGMajor(expected));
    const double heard = FundamentalHz(sound.samples, kSettledSample);
    ASSERT_GT(heard, 0);
    EXPECT_LT(std::fabs(1200 * std::log2(heard / expected)), kMaxCentsOff) << heard << " Hz";
    ++checked;
  }
  // Guards the filter above: if it let too few recipes through, the loop would pass without having
  // checked them.
  EXPECT_EQ(checked, 105);
}

}  // namespace
