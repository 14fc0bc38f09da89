// Keeps the sound libraries' own messages off the terminal. Where no sound device opens,
// OpenAL and the ALSA library below it print about ten lines to standard error by
// themselves, where the game says it once; ALSA's lines become debug lines of the
// engine log instead, and OpenAL's, which it offers no hook for, are left out unless
// the log is at debug level or the player asked for them.
#pragma once

namespace engine {

// Before the first OpenAL call; later calls do nothing.
void QuietSoundLibraries();

}  // namespace engine
