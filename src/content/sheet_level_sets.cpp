/*
 * Fills the level-set table; the id is given apart from the getter because a C++ name cannot be
 * "1", hence the getter `_1`.
 */
#include "content/sheet_level_sets.h"

namespace DataTypes {

SheetLevelSets::SheetLevelSets()
    : Sheet({"string id", "setType", "unlockType", "int unlockCost"}, kRowCount) {}

void SheetLevelSets::Init() {
#define QUIBBLY_LEVEL_SET_ROW(getter, id, setType, unlockType, cost) \
  LevelSets(id, DLevelSet::eSetType::setType, DLevelSet::eUnlockType::unlockType, cost),
  Fill({QUIBBLY_LEVEL_SET_ROWS(QUIBBLY_LEVEL_SET_ROW)});
#undef QUIBBLY_LEVEL_SET_ROW
}

}  // namespace DataTypes
