// Writes a mono sound as a 16-bit PCM WAV file, the format the game's loader reads.
#pragma once

#include <span>
#include <string>

namespace synth {

// Samples run from -1 to 1; returns false when the file cannot be written.
bool WriteWav(const std::string& path, std::span<const float> samples);

}  // namespace synth
