/*
 * Renders a table of sections into one looping track. The bars are counted first, to size three
 * equally long buses of loop plus tail; then each chord's pad, bass, drums and arpeggio are added
 * at its bar's start. Parts add to the buses and never overwrite, so notes may overlap and ring
 * into later bars. Afterwards the tails are folded onto the start, the room and echo sends run
 * through their effects into the dry bus, and mastering comes last. One seeded generator is passed
 * through every bar, so the order in which parts draw from it shapes the result.
 */
#include "music.h"

#include <cmath>
#include <span>
#include <string_view>

#include "dsp.h"
#include "mastering.h"
#include "voices.h"

namespace synth {

namespace {

constexpr float kBeatsPerMinute = 120;
constexpr int kStepsPerBar = 16;
constexpr float kStepSeconds = 60 / kBeatsPerMinute / 4;
constexpr float kBarSeconds = kStepSeconds * kStepsPerBar;
constexpr float kTailSeconds = 3;  // what rings past the loop's end is folded onto its start
constexpr std::uint32_t kMusicSeed = 7;

// Drums: x a hit, g a ghost snare, o an open hat. Bass: r root, o octave, f fifth; a
// note holds until the next one. Arpeggio: a digit picks a chord tone, 0 the root and
// 3 the root an octave up. Every pattern is one bar of sixteenth notes.
struct Section {
  const char* chords;  // one a bar
  const char* kick;
  const char* snare;
  const char* hat;
  const char* bass;
  const char* arpeggio;
  float pad;  // level of the held chords
};

constexpr Section kSong[] = {
    // Opening: chords and a gentle arpeggio over a ticking hat.
    {"G C Em D", "", "", "..x...x...x...x.", "", "0.2.1.2.3.2.1.2.", 1.0f},
    // Verse: the groove comes in.
    {"G Em C D G Em C D", "x...x...x...x...", "....x.......x...", "..x...x...x...x.",
     "r..r..o.r..r..f.", "", 1.0f},
    // Lift: busier drums and a running arpeggio.
    {"C D Bm Em C D G G", "x..x..x.x..x....", "....x..g....x..g", "xxoxxxoxxxoxxxox",
     "r.r.o.r.r.r.o.rf", "0123012301230123", 0.6f},
    {"G Em C D G Em C D", "x...x...x...x...", "....x.......x...", "..x...x...x...x.",
     "r..r..o.r..r..f.", "", 1.0f},
    // Breather: no drums, long bass notes.
    {"Em C G D", "", "", "........x.......", "r.......f.......", "0.1.2.3.4.3.2.1.", 1.0f},
    // Bridge: four on the floor in the minor corner of the key.
    {"Am C G D Am C D D", "x...x...x...x...", "....x.......x..g", "xxoxxxoxxxoxxxox",
     "r.or.or.r.or.orf", "3.2.1.0.3.2.1.0.", 0.8f},
    {"C D Bm Em C D G G", "x..x..x.x..x....", "....x..g....x..g", "xxoxxxoxxxoxxxox",
     "r.r.o.r.r.r.o.rf", "0123012301230123", 0.6f},
};

struct Chord {
  int root;  // MIDI note in the bass octave, E2 to D#3
  // Semitones above the root: 3 in a minor chord, 4 in a major one. The fifth is 7 in both, so it
  // is not stored.
  int third;
};

// The dry bus doubles as the final mix, while room and echo hold only what is sent to those
// effects. All three must stay the same length, because code that clips a span against one bus
// indexes the others with it.
struct Buses {
  std::vector<float> dry, room, echo;
};

// Equal temperament around note 69 at 440 Hz: 12 notes down, 57 gives 220 Hz.
float MidiHz(int midi) { return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f); }
float Time(std::size_t i) { return float(i) / kSampleRate; }
float Decay(float t, float seconds) { return std::exp(-t / seconds); }

// Expects a capital A to G, then an optional "m"; the letter indexes the table unchecked. The
// pitch class is turned into a distance above E, so the root lands in 40 to 51: "G" is 7, (7 - 4 +
// 12) % 12 = 3, giving 43, and "D" wraps round to 50.
Chord ParseChord(std::string_view name) {
  constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};
  constexpr int kLowestBass = 40;  // E2
  const int semitone = kLetterSemitones[name[0] - 'A'];
  const bool minor = name.size() > 1 && name[1] == 'm';
  return {kLowestBass + (semitone - 4 + 12) % 12, minor ? 3 : 4};
}

// The views point into `text`, so its characters must outlive them; the song's string literals do.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    // With no space left, find returns npos and the rest of the text is the word.
    const std::size_t end = std::min(text.find(' '), text.size());
    // An empty piece comes from a leading or doubled space and is dropped, so it never counts as a
    // bar.
    if (end > 0) words.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return words;
}

// Moves a note into the octave that starts at `lowest`.
int IntoOctave(int midi, int lowest) { return lowest + ((midi - lowest) % 12 + 12) % 12; }

// The span is cut short at the end of the bus, so late notes need no bounds checks of their own.
// `start` must not exceed the bus size, or the unsigned subtraction wraps.
std::span<float> At(std::vector<float>& bus, std::size_t start, float seconds) {
  const std::size_t length = std::min(std::size_t(Samples(seconds)), bus.size() - start);
  return std::span(bus).subspan(start, length);
}

// The pitch drops from 150 Hz towards 50 Hz, passing about 87 Hz after 30 ms. The 1 ms ramp keeps
// the hit from starting with a step.
void Kick(std::span<float> out) {
  Phase ph;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    const float hz = 50 + 100 * Decay(t, 0.03f);
    out[i] += 0.8f * std::fmin(t / 0.001f, 1.0f) * Decay(t, 0.25f) * Sine(ph.Next(hz));
  }
}

// `out` is already cut from the dry bus, so `start` is passed as well to find the same moment in
// the whole room bus.
void Snare(std::span<float> out, float level, Rng& rng, std::vector<float>& room,
           std::size_t start) {
  Phase ph;
  Svf filter;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    const float body = 0.5f * Sine(ph.Next(190)) * Decay(t, 0.05f);
    const float rattle = filter.Process(rng.Bipolar(), 1800, 0.2f).band * Decay(t, 0.12f);
    const float s = level * std::fmin(t / 0.001f, 1.0f) * (body + rattle);
    out[i] += s;
    if (start + i < room.size()) room[start + i] += 0.3f * s;
  }
}

void Hat(std::span<float> out, float level, bool open, Rng& rng) {
  Svf filter;
  const float length = open ? 0.12f : 0.03f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    const float s = filter.Process(rng.Bipolar(), 7000, 0.3f).high;
    out[i] += level * std::fmin(t / 0.001f, 1.0f) * Decay(t, length) * s;
  }
}

void Bass(std::span<float> out, float hz, float heldSeconds) {
  constexpr float kReleaseSeconds = 0.02f;
  Phase saw, sub;
  Svf filter;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = Time(i);
    // Full level while the key is held, then an exponential fall from that moment, so there is no
    // jump where the two meet.
    const float release = t < heldSeconds ? 1.0f : Decay(t - heldSeconds, kReleaseSeconds);
    const float cutoff = 300 + 900 * Decay(t, 0.1f);
    const float tone = filter.Process(Saw(saw.Next(hz), saw.Step()), cutoff, 0.3f).low;
    out[i] += std::fmin(t / 0.005f, 1.0f) * release * (0.6f * tone + 0.5f * Sine(sub.Next(hz)));
  }
}

// Two saws 0.4 % above and below the note beat slowly against each other. `room` is indexed by the
// length of `dry`, so it must be at least as long.
void Pad(std::span<float> dry, std::span<float> room, float hz, float level) {
  constexpr float kAttackSeconds = 0.3f;
  constexpr float kReleaseSeconds = 0.35f;
  const float held = kBarSeconds;
  Phase a, b;
  Svf filter;
  for (std::size_t i = 0; i < dry.size(); ++i) {
    const float t = Time(i);
    const float env =
        std::fmin(t / kAttackSeconds, 1.0f) * (t < held ? 1.0f : Decay(t - held, kReleaseSeconds));
    const float saws = Saw(a.Next(hz * 1.004f), a.Step()) + Saw(b.Next(hz * 0.996f), b.Step());
    const float s = level * env * filter.Process(saws, 1200, 0.2f).low;
    dry[i] += s;
    room[i] += 0.6f * s;
  }
}

void Arpeggio(Buses& buses, std::size_t start, int midi, Rng& rng) {
  constexpr float kLevel = 0.3f;
  constexpr float kRingSeconds = 0.6f;
  // The note is plucked into its own buffer so that one signal can feed three buses at different
  // levels. It is as long as the longest span taken below, which keeps note[i] in range.
  std::vector<float> note(std::size_t(Samples(kRingSeconds)), 0.0f);
  PlayNote(Voice::Pluck, {MidiHz(midi), 0.45f, 0}, rng, note);
  std::span<float> dry = At(buses.dry, start, kRingSeconds);
  for (std::size_t i = 0; i < dry.size(); ++i) {
    const float s = kLevel * note[i];
    dry[i] += s;
    buses.echo[start + i] += 0.35f * s;
    buses.room[start + i] += 0.4f * s;
  }
}

// Only a pattern of exactly 16 characters is played; any other length reads as rests throughout.
// That is how "" silences a part, and also what a pattern with a missing character does.
char StepOf(const char* pattern, int step) {
  return std::string_view(pattern).size() == kStepsPerBar ? pattern[step] : '.';
}

void Drums(const Section& section, std::size_t barStart, int step, Buses& buses, Rng& rng) {
  const std::size_t at = barStart + std::size_t(Samples(kStepSeconds * float(step)));
  if (StepOf(section.kick, step) == 'x') Kick(At(buses.dry, at, 0.6f));
  const char snare = StepOf(section.snare, step);
  if (snare != '.')
    Snare(At(buses.dry, at, 0.4f), snare == 'x' ? 0.45f : 0.12f, rng, buses.room, at);
  const char hat = StepOf(section.hat, step);
  // Steps 2, 6, 10 and 14, halfway between the beats, get the full level.
  const float accent = step % 4 == 2 ? 1.0f : 0.7f;
  if (hat != '.')
    Hat(At(buses.dry, at, 0.3f), 0.12f * accent * (1 + 0.2f * rng.Bipolar()), hat == 'o', rng);
}

// Adds one bar of bass, from the bar's start, into `out`.
void BassLine(const Section& section, const Chord& chord, std::vector<float>& out) {
  // Notes are confined to their bar: the search for the next symbol stops at step 16, so a last
  // note ends with the bar.
  for (int step = 0; step < kStepsPerBar; ++step) {
    const char symbol = StepOf(section.bass, step);
    if (symbol == '.') continue;
    int next = step + 1;
    while (next < kStepsPerBar && StepOf(section.bass, next) == '.') ++next;
    const int midi = chord.root + (symbol == 'o' ? 12 : symbol == 'f' ? 7 : 0);
    // Stopping 20 ms early lets the release begin before the next note. In "r..r..o." the first
    // note runs from step 0 to 3 and is held 3 * 0.125 - 0.02 = 0.355 s.
    const float held = kStepSeconds * float(next - step) - 0.02f;
    const std::size_t at = std::size_t(Samples(kStepSeconds * float(step)));
    Bass(At(out, at, held + 0.15f), MidiHz(midi), held);
  }
}

void Bar(const Section& section, const Chord& chord, std::size_t barStart, Buses& buses, Rng& rng) {
  constexpr int kPadLowest = 55;  // G3
  constexpr float kPadLevel = 0.1f;
  constexpr float kBassLevel = 0.35f;
  if (section.pad > 0) {
    for (int interval : {0, chord.third, 7}) {
      // Folding each tone into 55 to 66 keeps the voicing close whatever the root: C, with tones
      // 48, 52 and 55, becomes 60, 64 and 55.
      const float hz = MidiHz(IntoOctave(chord.root + interval, kPadLowest));
      // The pad overhangs its bar by 1.5 s, more than any other part, so the 3 s tail must not
      // shrink below that or the last chord is cut off.
      const float ring = kBarSeconds + 1.5f;
      Pad(At(buses.dry, barStart, ring), At(buses.room, barStart, ring), hz,
          kPadLevel * section.pad);
    }
  }
  // A separate buffer lets one level apply to the whole line. The extra 0.2 s has room for the
  // last note, which ends 0.13 s after the bar.
  std::vector<float> bass(std::size_t(Samples(kBarSeconds + 0.2f)), 0.0f);
  BassLine(section, chord, bass);
  std::span<float> into = At(buses.dry, barStart, kBarSeconds + 0.2f);
  for (std::size_t i = 0; i < into.size(); ++i) into[i] += kBassLevel * bass[i];

  const int arpRoot = IntoOctave(chord.root, kPadLowest + 12);
  const int tones[] = {0, chord.third, 7, 12, 12 + chord.third, 19};
  for (int step = 0; step < kStepsPerBar; ++step) {
    Drums(section, barStart, step, buses, rng);
    const char symbol = StepOf(section.arpeggio, step);
    // The digits index the six tones below the octave and above it, so the upper bound must follow
    // the size of `tones`.
    if (symbol < '0' || symbol > '5') continue;
    const std::size_t at = barStart + std::size_t(Samples(kStepSeconds * float(step)));
    Arpeggio(buses, at, arpRoot + tones[symbol - '0'], rng);
  }
}

// Runs an effect twice round the loop and keeps the second pass, so that what rings
// at the end is already heard at the start.
template <typename Effect>
void AddLooped(Effect& effect, const std::vector<float>& send, std::vector<float>& into) {
  for (float s : send) effect.Process(s);
  for (std::size_t i = 0; i < send.size(); ++i) into[i] += effect.Process(send[i]);
}

// Adds what lies past the loop point to the beginning, then drops it, leaving exactly one loop.
void FoldTail(std::vector<float>& bus, std::size_t loop) {
  for (std::size_t i = loop; i < bus.size(); ++i) bus[i - loop] += bus[i];
  bus.resize(loop);
}

}  // namespace

std::vector<float> RenderMusic() {
  std::size_t bars = 0;
  // The chord names alone set the length: 4 + 8 + 8 + 8 + 4 + 8 + 8 = 48 bars of 2 s, a 96 s loop.
  for (const Section& section : kSong) bars += Words(section.chords).size();
  const std::size_t loop = std::size_t(Samples(kBarSeconds * float(bars)));
  const std::size_t total = loop + std::size_t(Samples(kTailSeconds));
  Buses buses{std::vector<float>(total, 0.0f), std::vector<float>(total, 0.0f),
              std::vector<float>(total, 0.0f)};
  Rng rng(kMusicSeed);
  std::size_t bar = 0;
  for (const Section& section : kSong) {
    for (std::string_view chord : Words(section.chords)) {
      // Each start is computed from the bar number, not by adding up rounded lengths, so rounding
      // does not pile up.
      const std::size_t start = std::size_t(Samples(kBarSeconds * float(bar++)));
      Bar(section, ParseChord(chord), start, buses, rng);
    }
  }
  // Folding must precede the effects, since they run round the sends as a closed loop and would
  // otherwise take the tail for part of it.
  for (std::vector<float>* bus : {&buses.dry, &buses.room, &buses.echo}) FoldTail(*bus, loop);
  Reverb room(0.84f);
  AddLooped(room, buses.room, buses.dry);
  Echo echo(kStepSeconds * 3, 0.4f);  // a dotted eighth
  AddLooped(echo, buses.echo, buses.dry);
  Master(buses.dry, kMusicLoudnessDb, true);
  // A member of a local is not moved implicitly; without std::move the whole track would be
  // copied.
  return std::move(buses.dry);
}

}  // namespace synth
