// The level-set groups: row k holds set levels 12k to 12k + 11.
#pragma once

#include "content/d_level_set.h"
#include "content/sheet.h"

namespace DataTypes {

// Adds no fields of its own; the inherited constructors take the list's columns in order, from id
// to unlock cost. Rows unlocked by Crowns carry a positive cost, the others -1.
class LevelSets : public DLevelSet {
 public:
  using DLevelSet::DLevelSet;
};

// ROW(getter, id, set type, unlock type, unlock cost)
#define QUIBBLY_LEVEL_SET_ROWS(ROW)                       \
  ROW(_1, "1", Normal, LevelsComplete, -1)                \
  ROW(_2, "2", Normal, LevelsComplete, -1)                \
  ROW(_3, "3", Normal, LevelsComplete, -1)                \
  ROW(_4, "4", Normal, LevelsComplete, -1)                \
  ROW(_5, "5", Normal, LevelsComplete, -1)                \
  ROW(_6, "6", Normal, LevelsComplete, -1)                \
  ROW(_7, "7", Normal, Crowns, 10)                        \
  ROW(_8, "8", Hard, Crowns, 25)                          \
  ROW(_9, "9", Hard, Crowns, 50)                          \
  ROW(_10, "10", Hard, Crowns, 100)                       \
  ROW(_11, "11", Normal, LevelsComplete, -1)              \
  ROW(Community1, "Community1", Community, Community, -1) \
  ROW(Community2, "Community2", Community, Community, -1) \
  ROW(Community3, "Community3", Community, Community, -1)

// Moving a row changes which levels it groups, because the group follows from the position: `_7`
// is at position 6 and so holds set levels 72 to 83.
class SheetLevelSets : public Sheet<LevelSets> {
 public:
  SheetLevelSets();
  void Init();
  // Positions count from 0 while the numbered getters count from 1, so `_1` is position 0.
  QUIBBLY_SHEET_ROWS(QUIBBLY_LEVEL_SET_ROWS);
};

}  // namespace DataTypes
