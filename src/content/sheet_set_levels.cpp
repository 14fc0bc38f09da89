/*
 * Fills the set level table in list order, so a line's place in the list decides its level number.
 */
#include "content/sheet_set_levels.h"

namespace DataTypes {

SheetSetLevels::SheetSetLevels() : Sheet({"string id", "string templateName"}, kRowCount) {}

void SheetSetLevels::Init() {
#define QUIBBLY_SET_LEVEL_ROW(getter, id, templateName) SetLevels(id, templateName),
  Fill({QUIBBLY_SET_LEVEL_ROWS(QUIBBLY_SET_LEVEL_ROW)});
#undef QUIBBLY_SET_LEVEL_ROW
}

}  // namespace DataTypes
