/*
 * Builds WAV names from a zero-padded position and an id; positions above 999 simply widen.
 */
#include "sound_files.h"

#include <cstdio>

namespace synth {

std::string SoundFileName(int position, std::string_view id) {
  char number[16];
  std::snprintf(number, sizeof number, "%03d_", position);
  return std::string(number) + std::string(id) + ".wav";
}

}  // namespace synth
