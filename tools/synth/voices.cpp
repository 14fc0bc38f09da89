/*
 * Synthesises instruments sample by sample and picks one through a table indexed by the voice.
 * Each voice derives time from the sample index, keeps its oscillators and filters as locals and
 * adds into the buffer, so notes can overlap and carry no state into one another. What calls do
 * share is the caller's generator: voices with noise advance it, so the order of notes affects how
 * later ones sound. Every envelope starts from zero, which avoids a click at the onset.
 */
#include "voices.h"

#include <cmath>

namespace synth {

namespace {

float Attack(float t, float seconds) { return t < seconds ? t / seconds : 1.0f; }
// Falls to about 37 % after `seconds` and to 5 % after three times that; it never quite reaches
// zero.
float Decay(float t, float seconds) { return std::exp(-t / seconds); }
// Turns semitones into a frequency ratio: 12 gives 2, -12 gives 0.5.
float Semitones(float s) { return std::pow(2.0f, s / 12.0f); }
float Time(std::size_t i) { return float(i) / kSampleRate; }

using NoteFn = void (*)(const Note&, Rng&, std::span<float>);

// The pitch slides in a straight line for 40 ms and then stays `bend` semitones away: 440 Hz with
// a bend of 12 ends at 880 Hz.
void Blip(const Note& n, Rng&, std::span<float> out) {
  constexpr float kSlideSeconds = 0.04f;
  Phase ph;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    const float hz = n.hz * Semitones(n.bend * std::fmin(t / kSlideSeconds, 1.0f));
    const float p = ph.Next(hz);
    const float env = Attack(t, 0.002f) * Decay(t, 0.04f + 0.05f * n.tone);
    out[i] += env * (Sine(p) + 0.3f * Triangle(p));
  }
}

void Buzz(const Note& n, Rng&, std::span<float> out) {
  Phase ph;
  Svf filter;
  // The slide is spread over the whole buffer, so a longer sound slides more slowly. An empty
  // buffer gives 0 here, but then the loop that divides by it does not run.
  const float seconds = Time(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    const float wobble = 0.3f * std::sin(2 * kPi * 6 * t);
    const float hz = n.hz * Semitones(wobble + n.bend * t / seconds);
    const float p = ph.Next(hz);
    const float raw = Pulse(p, ph.Step(), 0.3f);
    const float env = Attack(t, 0.005f) * Decay(t, 0.25f);
    out[i] += env * filter.Process(raw, 600 + 2000 * n.tone, 0.3f).low;
  }
}

// Partials at 1, 4 and 10 times the pitch, the higher ones dying sooner, with 3 ms of softened
// noise for the strike. The bend is not used.
void Marimba(const Note& n, Rng& rng, std::span<float> out) {
  Phase fundamental, fourth, tenth;
  OnePoleLow mallet;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    float s = Sine(fundamental.Next(n.hz)) * Decay(t, 0.2f + 0.3f * n.tone);
    s += 0.35f * Sine(fourth.Next(4 * n.hz)) * Decay(t, 0.05f);
    s += 0.1f * n.tone * Sine(tenth.Next(10 * n.hz)) * Decay(t, 0.012f);
    s += 0.3f * mallet.Process(rng.Bipolar(), 2500) * Decay(t, 0.003f);
    out[i] += Attack(t, 0.001f) * s;
  }
}

// Phase modulation at the note's own frequency, which keeps the overtones harmonic. The modulation
// fades faster than the level, 0.15 s against 0.6 s, so the note mellows as it rings.
void Keys(const Note& n, Rng&, std::span<float> out) {
  Phase carrier, modulator, tine;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    const float index = (0.6f + 2.0f * n.tone) * Decay(t, 0.15f);
    const float c = carrier.Next(n.hz);
    const float m = Sine(modulator.Next(n.hz));
    float s = std::sin(2 * kPi * c + index * m) * Decay(t, 0.6f);
    s += 0.15f * Sine(tine.Next(7 * n.hz)) * Decay(t, 0.02f);
    out[i] += Attack(t, 0.002f) * s;
  }
}

void Pluck(const Note& n, Rng& rng, std::span<float> out) {
  PluckString string(n.hz, n.tone, rng);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] += Attack(Time(i), 0.001f) * string.Next();
}

// The bend works the other way round from Blip: the pitch starts `bend` semitones off and settles
// on the note within a few hundredths of a second.
void PulseLead(const Note& n, Rng&, std::span<float> out) {
  Phase ph;
  Svf filter;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    const float width = 0.5f + 0.25f * std::sin(2 * kPi * 3 * t);
    const float p = ph.Next(n.hz * Semitones(n.bend * Decay(t, 0.008f)));
    // The cutoff scales with the pitch so that high and low notes keep the same colour. At tone
    // 0.5 it opens at 6.5 times the pitch and closes towards 1.5.
    const float cutoff = n.hz * (1.5f + 10 * n.tone * Decay(t, 0.08f));
    const float s = filter.Process(Pulse(p, ph.Step(), width), cutoff, 0.5f).low;
    out[i] += Attack(t, 0.002f) * Decay(t, 0.3f) * s;
  }
}

void Boing(const Note& n, Rng& rng, std::span<float> out) {
  Phase ph;
  Svf click;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    // A 2 % vibrato, 14 times a second, that dies away while the pitch settles from its bend.
    const float spring = 1 + 0.02f * std::sin(2 * kPi * 14 * t) * Decay(t, 0.2f);
    const float p = ph.Next(n.hz * Semitones(n.bend * Decay(t, 0.06f)) * spring);
    const float body = (1 - n.tone) * Sine(p) + n.tone * Triangle(p);
    const float tick = click.Process(rng.Bipolar(), 3000, 0.2f).high * Decay(t, 0.004f);
    out[i] += Attack(t, 0.001f) * (Decay(t, 0.22f) * body + 0.5f * tick);
  }
}

void Crunch(const Note& n, Rng& rng, std::span<float> out) {
  Phase a, b;
  Svf body, crack;
  OnePoleLow drift;
  // Each saw is moved this far, one up and one down: tone 0.5 gives 0.13 semitones either way.
  const float detune = 0.08f + 0.1f * n.tone;  // semitones
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    // Slowly wandering pitch: the saws never quite agree.
    const float wander = 6 * drift.Process(rng.Bipolar(), 8);
    const float hz = n.hz * Semitones(n.bend * (1 - Decay(t, 0.1f)) + wander);
    const float pa = a.Next(hz * Semitones(detune));
    const float pb = b.Next(hz * Semitones(-detune));
    const float saws = Saw(pa, a.Step()) + Saw(pb, b.Step());
    const float cutoff = 300 + 6000 * (0.4f + n.tone) * Decay(t, 0.05f);
    float s = 0.5f * body.Process(saws, cutoff, 0.4f).low * Decay(t, 0.18f);
    s += 0.6f * crack.Process(rng.Bipolar(), 1800, 0.5f).band * Decay(t, 0.03f);
    out[i] += Attack(t, 0.001f) * s;
  }
}

void Fall(const Note& n, Rng& rng, std::span<float> out) {
  Phase saw, thud;
  Svf filter, noise;
  const float seconds = Time(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    const float hz = n.hz * Semitones(n.bend * t / seconds);
    const float p = saw.Next(hz);
    const float cutoff = 400 + 5000 * n.tone * Decay(t, 0.25f);
    float s = filter.Process(Saw(p, saw.Step()), cutoff, 0.6f).low * Decay(t, seconds * 0.5f);
    // The thud starts an octave up, at 110 Hz, and drops towards 55 Hz whatever the note.
    s += 0.8f * Sine(thud.Next(55 * Semitones(12 * Decay(t, 0.03f)))) * Decay(t, 0.2f);
    s += 0.5f * noise.Process(rng.Bipolar(), 1200, 0.3f).low * Decay(t, 0.08f);
    out[i] += Attack(t, 0.002f) * s;
  }
}

// The modulation depth is the tone itself, so tone 0 leaves a plain sine.
void Sparkle(const Note& n, Rng&, std::span<float> out) {
  Phase carrier, modulator;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    const float m = Sine(modulator.Next(2 * n.hz)) * n.tone * Decay(t, 0.05f);
    const float s = std::sin(2 * kPi * carrier.Next(n.hz) + m);
    out[i] += Attack(t, 0.002f) * Decay(t, 0.12f + 0.2f * n.tone) * s;
  }
}

void Chime(const Note& n, Rng&, std::span<float> out) {
  Phase carrier, modulator;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    const float index = (0.5f + 2.5f * n.tone) * Decay(t, 0.4f);
    // The ratio of 3.5 is not a whole number, so the overtones miss the harmonic series, as a
    // bell's do.
    const float m = Sine(modulator.Next(3.5f * n.hz));
    const float s = std::sin(2 * kPi * carrier.Next(n.hz) + index * m);
    out[i] += Attack(t, 0.002f) * Decay(t, 0.8f) * s;
  }
}

void Fanfare(const Note& n, Rng&, std::span<float> out) {
  constexpr float kDetune[] = {-0.07f, 0.0f, 0.07f};  // semitones
  Phase saws[3];
  Svf filter;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    float raw = 0;
    for (int k = 0; k < 3; ++k) {
      const float p = saws[k].Next(n.hz * Semitones(kDetune[k]));
      // Dividing by 3 keeps the sum of the saws within the range of a single one.
      raw += Saw(p, saws[k].Step()) / 3;
    }
    const float cutoff = n.hz * (2 + 6 * n.tone * Attack(t, 0.05f) * Decay(t, 0.4f));
    const float env = Attack(t, 0.01f) * (0.3f + 0.7f * Decay(t, 0.6f)) * Decay(t, 1.5f);
    out[i] += env * filter.Process(raw, cutoff, 0.3f).low;
  }
}

void Swell(const Note& n, Rng& rng, std::span<float> out) {
  Phase ph;
  Svf air;
  const float seconds = Time(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    const float rise = t / seconds;
    // Cubing holds the sound back: halfway through it is at one eighth of its level. The peak
    // falls on the last sample, so the caller has to fade the end.
    const float env = rise * rise * rise;
    const float p = ph.Next(n.hz * Semitones(n.bend * rise));
    const float hiss = air.Process(rng.Bipolar(), 500 + 7500 * rise, 0.6f).band;
    out[i] += env * ((1 - n.tone) * Triangle(p) + n.tone * hiss);
  }
}

// In the order of `Voice`.
constexpr NoteFn kVoices[] = {Blip,   Buzz, Marimba, Keys,  Pluck,   PulseLead, Boing,
                              Crunch, Fall, Sparkle, Chime, Fanfare, Swell};

}  // namespace

// The index is not checked, so a new voice needs its function at the matching place in the table:
// Pluck is value 4 and must be entry 4.
void PlayNote(Voice voice, const Note& note, Rng& rng, std::span<float> out) {
  kVoices[int(voice)](note, rng, out);
}

}  // namespace synth
