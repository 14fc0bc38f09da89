// Where the built sounds go: one WAV file per clip of the sound table, named after the
// position and id of the first row that plays it ("004_Bounce1.wav"), so the game's clip
// list can be filled by position and a person can still tell the files apart; and the
// music track.
#pragma once

#include <string>
#include <string_view>

namespace synth {

inline constexpr const char* kMusicFile = "music.wav";

std::string SoundFileName(int position, std::string_view id);

}  // namespace synth
