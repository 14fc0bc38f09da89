// The sound effects table: one row per clip of the asset registry's clip list.
#pragma once

#include <string>

#include "content/audio_rows.h"
#include "content/sheet.h"

namespace DataTypes {

struct Audio {
  std::string id;
  std::string soundName;  // the clip at this position; records which clip belongs where
  int index = 0;          // position of the clip, equal to the row's own position
  float volume = 0;       // factor on the effects volume
};

class SheetAudio : public Sheet<Audio> {
 public:
  SheetAudio();
  void Init();
  QUIBBLY_SHEET_ROWS(QUIBBLY_AUDIO_ROWS);
};

}  // namespace DataTypes
