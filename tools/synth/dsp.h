// The synthesiser's building blocks: a seeded noise source, band-limited oscillators,
// filters, a plucked string and two spaces (an echo and a small reverb). Each works on
// one sample at a time so that the voices read as signal flow.
#pragma once

#include <cstdint>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;
inline constexpr float kPi = 3.14159265358979f;

// Pitch of a note name such as "G4" or "F#5" shifted by `semitones`, in hertz.
float NoteHz(const char* name, float semitones = 0);
float DbToGain(float db);
int Samples(float seconds);

// The same numbers on every build and every machine, unlike the standard distributions.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float Bipolar();  // -1..1
 private:
  std::uint32_t state_;
};

// A phase from 0 to 1 that advances by the frequency each sample.
class Phase {
 public:
  explicit Phase(float start = 0) : phase_(start) {}
  float Next(float hz);
  float Step() const { return step_; }

 private:
  float phase_;
  float step_ = 0;
};

float Sine(float phase);
// Saw and pulse with their steps smoothed (polyBLEP), so high notes do not alias.
float Saw(float phase, float step);
float Pulse(float phase, float step, float width);
float Triangle(float phase);

// A resonant state-variable filter; one instance keeps its own state.
class Svf {
 public:
  struct Out {
    float low, band, high;
  };
  Out Process(float in, float cutoffHz, float resonance);

 private:
  float ic1_ = 0, ic2_ = 0;
};

class OnePoleLow {
 public:
  float Process(float in, float cutoffHz);

 private:
  float y_ = 0;
};

// Removes the constant part of a signal (a one-pole high-pass near 20 Hz).
class DcBlocker {
 public:
  float Process(float in);

 private:
  float x1_ = 0, y1_ = 0;
};

// A plucked string: a burst of noise circulating in a tuned, damped delay line.
class PluckString {
 public:
  PluckString(float hz, float brightness, Rng& rng);
  float Next();

 private:
  std::vector<float> line_;
  float fraction_;
  std::size_t pos_ = 0;
  float damping_;
  float last_ = 0;
};

// A feedback echo with its repeats darkened.
class Echo {
 public:
  Echo(float seconds, float feedback);
  float Process(float in);

 private:
  std::vector<float> line_;
  std::size_t pos_ = 0;
  float feedback_;
  OnePoleLow tone_;
};

// A small room: four parallel combs into two allpasses.
class Reverb {
 public:
  explicit Reverb(float decay);
  float Process(float in);

 private:
  struct Delay {
    std::vector<float> line;
    std::size_t pos = 0;
    float state = 0;
  };
  Delay combs_[4];
  Delay allpasses_[2];
  float decay_;
};

}  // namespace synth
