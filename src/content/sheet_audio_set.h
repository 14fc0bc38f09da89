// The sound sets that game events play; each names its first and last sound row.
#pragma once

#include "content/d_audio_set.h"
#include "content/sheet.h"

namespace DataTypes {

class AudioSet : public DAudioSet {
 public:
  using DAudioSet::DAudioSet;
};

// ROW(getter and id, first sound row, last sound row)
#define QUIBBLY_AUDIO_SET_ROWS(ROW)                  \
  ROW(UI_Positive, UI_Positive1, UI_Positive1)       \
  ROW(UI_Negative, UI_Negative1, UI_Negative1)       \
  ROW(UI_ButtonFail, UI_ButtonFail1, UI_ButtonFail1) \
  ROW(UI_Unlock, UI_Unlock1, UI_Unlock1)             \
  ROW(UI_CrownAnim, UI_Unlock1, UI_Unlock1)          \
  ROW(Bounce_Normal, Bounce1, Bounce149)             \
  ROW(Bounce_Bouncy, Bouncy1, Bouncy35)              \
  ROW(Bounce_Smashy, Smashy1, Smashy35)              \
  ROW(Bounce_Smashy_Broken, Smashy1, Smashy35)       \
  ROW(Death, Death1, Death1)                         \
  ROW(Pickup, Pickup1, Pickup1)                      \
  ROW(Checkpoint, Checkpoint1, Checkpoint1)          \
  ROW(Finishline, Finishline1, Finishline1)          \
  ROW(GameStart, GameStart1, GameStart1)             \
  ROW(OutOfBounces, OutOfBounces, OutOfBounces)

class SheetAudioSet : public Sheet<AudioSet> {
 public:
  SheetAudioSet();
  // Reads the sound table through the registry, so the sounds are filled first.
  void Init();
  QUIBBLY_SHEET_ROWS(QUIBBLY_AUDIO_SET_ROWS);
};

}  // namespace DataTypes
