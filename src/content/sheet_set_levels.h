// The set levels: position n is level number n, in the order of play.
#pragma once

#include "content/d_set_level.h"
#include "content/set_level_rows.h"
#include "content/sheet.h"

namespace DataTypes {

class SetLevels : public DSetLevel {
 public:
  using DSetLevel::DSetLevel;
};

class SheetSetLevels : public Sheet<SetLevels> {
 public:
  SheetSetLevels();
  void Init();
  QUIBBLY_SHEET_ROWS(QUIBBLY_SET_LEVEL_ROWS);
};

}  // namespace DataTypes
