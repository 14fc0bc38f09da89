/*
 * Computes sound one sample at a time. Phase::Next gives an oscillator's position and records its
 * step, which Saw and Pulse need to smooth their jumps. The filters, string, echo and reverb carry
 * state between calls, so each signal needs its own instance, fed in order. Echo and Reverb return
 * only the delayed sound, without the dry input.
 */
#include "dsp.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace synth {

namespace {

constexpr float kA4Hz = 440.0f;
constexpr int kA4Midi = 69;
constexpr float kDcCornerHz = 20.0f;

// Semitones above C of each letter, A to G.
constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};

// Correction within one step either side of the wrap: it climbs from 0 to 1 before it and from -1
// to 0 after, so Saw passes through 0 instead of leaping from 1 to -1.
float PolyBlep(float t, float step) {
  if (t < step) {
    t /= step;
    return t + t - t * t - 1;
  }
  if (t > 1 - step) {
    t = (t - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace

// The name must start with a letter from A to G, which indexes the table unchecked. "F#5" gives 5
// + 1 + 72 = 78, nine semitones above A4, about 740 Hz.
float NoteHz(const char* name, float semitones) {
  int midi = kLetterSemitones[std::toupper(name[0]) - 'A'];
  const char* rest = name + 1;
  if (*rest == '#') {
    ++midi;
    ++rest;
  } else if (*rest == 'b') {
    --midi;
    ++rest;
  }
  midi += (std::atoi(rest) + 1) * 12;
  return kA4Hz * std::pow(2.0f, (float(midi - kA4Midi) + semitones) / 12.0f);
}

float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }

int Samples(float seconds) { return int(std::lround(seconds * kSampleRate)); }

float Rng::Bipolar() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits fit a float exactly, so the result runs from -1 to just below 1.
  return float(state_ >> 8) / float(1u << 23) - 1.0f;
}

float Phase::Next(float hz) {
  // Returns the phase before advancing, so a first call yields the start value.
  const float now = phase_;
  step_ = hz / kSampleRate;
  phase_ += step_;
  phase_ -= std::floor(phase_);
  return now;
}

float Sine(float phase) { return std::sin(2 * kPi * phase); }

float Saw(float phase, float step) { return 2 * phase - 1 - PolyBlep(phase, step); }

float Pulse(float phase, float step, float width) {
  // Wraps to 0 just as the phase reaches `width`, which places the second correction on the
  // falling edge.
  float shifted = phase + 1 - width;
  shifted -= std::floor(shifted);
  const float naive = phase < width ? 1.0f : -1.0f;
  return naive + PolyBlep(phase, step) - PolyBlep(shifted, step);
}

float Triangle(float phase) { return 1 - 4 * std::fabs(phase - 0.5f); }

Svf::Out Svf::Process(float in, float cutoffHz, float resonance) {
  // The tangent below grows without bound towards half the sample rate, so the cutoff stops short
  // of it.
  const float limited = std::fmin(cutoffHz, 0.45f * kSampleRate);
  const float g = std::tan(kPi * limited / kSampleRate);
  const float k = 2 - 2 * resonance;  // resonance 0..~0.95
  const float a1 = 1 / (1 + g * (g + k));
  const float v3 = in - ic2_;
  const float v1 = a1 * ic1_ + g * a1 * v3;
  const float v2 = ic2_ + g * v1;
  ic1_ = 2 * v1 - ic1_;
  ic2_ = 2 * v2 - ic2_;
  return {v2, v1, in - k * v1 - v2};
}

float OnePoleLow::Process(float in, float cutoffHz) {
  const float a = 1 - std::exp(-2 * kPi * cutoffHz / kSampleRate);
  y_ += a * (in - y_);
  return y_;
}

float DcBlocker::Process(float in) {
  const float r = 1 - 2 * kPi * kDcCornerHz / kSampleRate;
  const float y = in - x1_ + r * y1_;
  x1_ = in;
  y1_ = y;
  return y;
}

PluckString::PluckString(float hz, float brightness, Rng& rng) {
  // The averaging filter in the loop delays by half a sample.
  const float period = float(kSampleRate) / hz - 0.5f;
  line_.resize(std::size_t(period) + 1);
  // At 440 Hz the period is about 99.73: 100 slots, read 0.27 of the way from the oldest sample to
  // the next.
  fraction_ = 1 - (period - std::floor(period));
  OnePoleLow soften;
  const float excitationHz = 800 + brightness * 9000;
  for (float& s : line_) s = soften.Process(rng.Bipolar(), excitationHz);
  // Stays below 1 for brightness from 0 to 1, so the string dies away, more slowly when bright.
  damping_ = 0.990f + 0.0095f * brightness;
}

float PluckString::Next() {
  const std::size_t n = line_.size();
  const float a = line_[pos_];
  const float b = line_[(pos_ + 1) % n];
  // Reading part-way towards the newer sample tunes the fractional part of the period.
  const float read = a + fraction_ * (b - a);
  const float out = damping_ * 0.5f * (read + last_);
  last_ = read;
  line_[pos_] = out;
  pos_ = (pos_ + 1) % n;
  return out;
}

// The time must come to at least one sample, as Process wraps by the line's length.
Echo::Echo(float seconds, float feedback)
    : line_(std::size_t(Samples(seconds)), 0.0f), feedback_(feedback) {}

float Echo::Process(float in) {
  constexpr float kRepeatToneHz = 3500;
  const float delayed = line_[pos_];
  line_[pos_] = in + feedback_ * tone_.Process(delayed, kRepeatToneHz);
  pos_ = (pos_ + 1) % line_.size();
  return delayed;
}

Reverb::Reverb(float decay) : decay_(decay) {
  // Mutually prime lengths, so that the combs' echoes do not line up.
  constexpr int kCombSamples[] = {1557, 1617, 1491, 1422};
  constexpr int kAllpassSamples[] = {556, 441};
  for (int i = 0; i < 4; ++i) combs_[i].line.assign(std::size_t(kCombSamples[i]), 0.0f);
  for (int i = 0; i < 2; ++i) allpasses_[i].line.assign(std::size_t(kAllpassSamples[i]), 0.0f);
}

float Reverb::Process(float in) {
  constexpr float kDamping = 0.3f;
  constexpr float kAllpassGain = 0.5f;
  float sum = 0;
  for (Delay& c : combs_) {
    const float out = c.line[c.pos];
    c.state = out * (1 - kDamping) + c.state * kDamping;
    // The low-passed echo goes back in, so highs fade first; `decay_` must stay below 1 for the
    // tail to end.
    c.line[c.pos] = in + c.state * decay_;
    c.pos = (c.pos + 1) % c.line.size();
    sum += out;
  }
  float x = sum * 0.25f;
  for (Delay& a : allpasses_) {
    const float buffered = a.line[a.pos];
    a.line[a.pos] = x + buffered * kAllpassGain;
    a.pos = (a.pos + 1) % a.line.size();
    x = buffered - x;
  }
  return x;
}

}  // namespace synth
