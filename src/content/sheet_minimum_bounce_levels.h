// The minimum-bounce levels; each plays a set level's template. Their keys may equal
// set-level keys, but their records live under key families of their own.
#pragma once

#include "content/d_minimum_bounce_level.h"
#include "content/sheet.h"

namespace DataTypes {

class MinimumBounceLevels : public DMinimumBounceLevel {
 public:
  using DMinimumBounceLevel::DMinimumBounceLevel;
};

// ROW(getter, id, template name, bounce target)
#define QUIBBLY_MINIMUM_BOUNCE_LEVEL_ROWS(ROW)                           \
  ROW(Escalator, "Escalator", "Escalator", 5)                            \
  ROW(TheShining, "The Shining", "TheShining", 4)                        \
  ROW(PathsOfGlory, "Paths Of Glory", "PathsOfGlory", 2)                 \
  ROW(Ripples, "Ripples", "Ripples", 7)                                  \
  ROW(ToTheBasement, "To The Basement", "ToTheBasement", 6)              \
  ROW(Slopes, "Slopes", "Slopes", 8)                                     \
  ROW(Tubular, "Tubular", "Tubular", 7)                                  \
  ROW(Whispers, "Whispers", "Whispers", 10)                              \
  ROW(TheMines, "The Mines", "TheMines", 8)                              \
  ROW(EndOfTheBeginning, "End Of The Beginning", "EndOfTheBeginning", 6) \
  ROW(OverTheEdge, "Over The Edge", "OverTheEdge", 9)                    \
  ROW(WayCool, "Way Cool", "WayCool", 6)

class SheetMinimumBounceLevels : public Sheet<MinimumBounceLevels> {
 public:
  SheetMinimumBounceLevels();
  void Init();
  QUIBBLY_SHEET_ROWS(QUIBBLY_MINIMUM_BOUNCE_LEVEL_ROWS);
};

}  // namespace DataTypes
