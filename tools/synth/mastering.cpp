#include "mastering.h"

#include <algorithm>
#include <cmath>

#include "dsp.h"

namespace synth {

namespace {

constexpr float kLoudnessWindowSeconds = 0.1f;
// Peaks above the knee are rounded off to at most kKneeStart + kKneeRange (-2.5 dBFS),
// which leaves room for the music under the sharpest pluck without the mix clipping.
constexpr float kKneeStart = 0.55f;
constexpr float kKneeRange = 0.2f;
constexpr float kFadeInSeconds = 0.002f;
constexpr float kFadeOutSeconds = 0.015f;

float SoftLimit(float x) {
  const float size = std::fabs(x);
  if (size <= kKneeStart) return x;
  const float limited = kKneeStart + kKneeRange * std::tanh((size - kKneeStart) / kKneeRange);
  return std::copysign(limited, x);
}

void RemoveOffset(std::vector<float>& samples, bool looped) {
  DcBlocker blocker;
  if (looped) {
    // Run once round the loop first, so the filter enters it as it will leave it.
    for (float s : samples) blocker.Process(s);
  }
  double sum = 0;
  for (float& s : samples) {
    s = blocker.Process(s);
    sum += s;
  }
  const float mean = float(sum / double(std::max<std::size_t>(samples.size(), 1)));
  for (float& s : samples) s -= mean;
}

}  // namespace

float LoudnessDb(std::span<const float> samples) {
  const std::size_t window =
      std::min<std::size_t>(std::size_t(Samples(kLoudnessWindowSeconds)), samples.size());
  if (window == 0) return -200;
  double sum = 0;
  for (std::size_t i = 0; i < window; ++i) sum += double(samples[i]) * samples[i];
  double loudest = sum;
  for (std::size_t i = window; i < samples.size(); ++i) {
    sum += double(samples[i]) * samples[i] - double(samples[i - window]) * samples[i - window];
    loudest = std::max(loudest, sum);
  }
  return 10 * float(std::log10(std::max(loudest / double(window), 1e-20)));
}

void Master(std::vector<float>& samples, float loudnessDb, bool looped) {
  RemoveOffset(samples, looped);
  const float gain = DbToGain(loudnessDb - LoudnessDb(samples));
  for (float& s : samples) s = SoftLimit(s * gain);
}

void FadeEnds(std::vector<float>& samples) {
  const std::size_t in =
      std::min<std::size_t>(std::size_t(Samples(kFadeInSeconds)), samples.size());
  const std::size_t out =
      std::min<std::size_t>(std::size_t(Samples(kFadeOutSeconds)), samples.size());
  // Raised-cosine ramps that reach exactly zero at the first and the last sample.
  for (std::size_t i = 0; i < in; ++i) {
    samples[i] *= 0.5f - 0.5f * std::cos(kPi * float(i) / float(in));
  }
  for (std::size_t i = 0; i < out; ++i) {
    samples[samples.size() - 1 - i] *= 0.5f - 0.5f * std::cos(kPi * float(i) / float(out));
  }
}

}  // namespace synth
