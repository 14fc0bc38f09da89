/*
 * Builds each sound set from the addresses of two rows in the sound table; refilling the sounds
 * afterwards would free the rows those addresses point to.
 */
#include "content/sheet_audio_set.h"

#include "content/sheet_audio.h"
#include "core/data.h"

namespace DataTypes {

SheetAudioSet::SheetAudioSet() : Sheet({"string id", "firstInSet", "lastInSet"}, kRowCount) {}

void SheetAudioSet::Init() {
  SheetAudio& sounds = Data::Audio();
#define QUIBBLY_AUDIO_SET_ROW(getter, first, last) \
  AudioSet(#getter, &sounds.first(), &sounds.last()),
  Fill({QUIBBLY_AUDIO_SET_ROWS(QUIBBLY_AUDIO_SET_ROW)});
#undef QUIBBLY_AUDIO_SET_ROW
}

}  // namespace DataTypes
