/*
 * Turns the background name list into rows whose id is the getter's own spelling.
 */
#include "content/sheet_backgrounds.h"

namespace DataTypes {

SheetBackgrounds::SheetBackgrounds() : Sheet({"id"}, kRowCount) {}

void SheetBackgrounds::Init() {
#define QUIBBLY_BACKGROUND_ROW(getter) Backgrounds{#getter},
  Fill({QUIBBLY_BACKGROUND_ROWS(QUIBBLY_BACKGROUND_ROW)});
#undef QUIBBLY_BACKGROUND_ROW
}

}  // namespace DataTypes
