/*
 * Expands the audio row list into the sound table; a row's index is its own position in that list.
 */
#include "content/sheet_audio.h"

namespace DataTypes {

SheetAudio::SheetAudio()
    : Sheet({"string id", "string soundName", "int index", "float volume"}, kRowCount) {}

void SheetAudio::Init() {
#define QUIBBLY_AUDIO_ROW(getter, soundName, volume) \
  Audio{#getter, soundName, static_cast<int>(Position::getter), volume},
  Fill({QUIBBLY_AUDIO_ROWS(QUIBBLY_AUDIO_ROW)});
#undef QUIBBLY_AUDIO_ROW
}

}  // namespace DataTypes
