// The game's music track: one looping piece in G major, written as a table of
// sections (chords, drum, bass and arpeggio patterns) and rendered so that its end
// runs on into its start without a seam.
#pragma once

#include <vector>

namespace synth {

// The whole loop, mastered; about a minute and a half.
std::vector<float> RenderMusic();

// dBFS of the music's loudest 100 ms: well under the effects, so they stand above it.
inline constexpr float kMusicLoudnessDb = -27;

}  // namespace synth
