// The recipe of every sound effect: one row per clip of the game's sound table, in the
// table's order (rows that share a clip share its recipe). A row names a voice, a note of the
// game's key (G major; the line bounces keep to its pentatonic notes and their neighbours, so that
// any run of bounces makes a tune over the music) and a few values that shape it.
#pragma once

#include <span>
#include <string_view>

#include "voices.h"

namespace synth {

struct SoundRecipe {
  const char* id;  // the sound table row that plays this sound
  Voice voice;
  const char* note;   // the first note, such as "G4"
  const char* steps;  // semitones above `note`, one note each, played one after another
  float gap;          // seconds between the steps
  float seconds;      // length of the sound
  float tone;         // 0 dark .. 1 bright
  float bend;         // semitones of slide, as the voice understands it
  float space;        // echo and room, 0 dry .. 1
};

std::span<const SoundRecipe> SoundRecipes();

// Sounds of one family are equally loud, so that no bounce jumps out of the others.
enum class Family { Button, LineBounce, BouncyWall, Smash, Event };
Family FamilyOf(std::string_view id);
// RMS of the loudest 100 ms, dBFS, as the game plays it: after the row's table volume.
float FamilyLoudnessDb(Family family);

}  // namespace synth
