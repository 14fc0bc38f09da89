// The last steps of every sound: no constant offset, an even loudness, peaks held
// below full scale and ends that fade to silence, so nothing clicks when it starts
// or stops.
#pragma once

#include <span>
#include <vector>

namespace synth {

// RMS of the loudest 100 ms of the sound, in dBFS: how loud a short sound seems.
float LoudnessDb(std::span<const float> samples);

// Removes the offset, scales the sound to `loudnessDb` and rounds off peaks near full
// scale. Used on sounds and on the music alike; a `looped` sound's last sample leads
// seamlessly into its first.
void Master(std::vector<float>& samples, float loudnessDb, bool looped = false);

// Short fades at both ends of a one-shot sound.
void FadeEnds(std::vector<float>& samples);

}  // namespace synth
