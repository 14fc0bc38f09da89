// The instruments of the game's sound: each plays one note into a buffer. A sound's
// recipe names a voice; the line bounces, bouncy walls, smashes and each event have
// their own, so that every family of sounds is recognisable by ear.
#pragma once

#include <span>

#include "dsp.h"

namespace synth {

enum class Voice {
  Blip,       // buttons: a short sine tick that slides up or down
  Buzz,       // refusals: a soft square with a wobble
  Marimba,    // line bounces: a struck bar
  Keys,       // line bounces: an electric piano tine
  Pluck,      // line bounces: a plucked string
  PulseLead,  // line bounces: a filtered pulse wave
  Boing,      // bouncy walls: a click and a springy sliding tone
  Crunch,     // smashable walls: unsteady detuned saws and a crack of noise
  Fall,       // death: a sinking saw over a thud
  Sparkle,    // pickups and the crown: glassy high tones
  Chime,      // checkpoints: a bell
  Fanfare,    // the finish: bright brass-like saws
  Swell,      // the start: a sound that grows, as if played backwards
};

struct Note {
  float hz = 0;
  float tone = 0.5f;  // 0 dark .. 1 bright
  float bend = 0;     // semitones the pitch slides, in the voice's own way
};

// Adds the note into `out`, whose length is how long the note may ring.
void PlayNote(Voice voice, const Note& note, Rng& rng, std::span<float> out);

}  // namespace synth
