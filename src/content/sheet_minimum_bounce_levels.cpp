/*
 * Fills the minimum-bounce table; key and template name are separate columns because they can
 * differ, as "The Shining" and "TheShining" do.
 */
#include "content/sheet_minimum_bounce_levels.h"

namespace DataTypes {

SheetMinimumBounceLevels::SheetMinimumBounceLevels()
    : Sheet({"string id", "string templateName", "int bounceTarget"}, kRowCount) {}

void SheetMinimumBounceLevels::Init() {
#define QUIBBLY_MINIMUM_BOUNCE_LEVEL_ROW(getter, id, templateName, target) \
  MinimumBounceLevels(id, templateName, target),
  Fill({QUIBBLY_MINIMUM_BOUNCE_LEVEL_ROWS(QUIBBLY_MINIMUM_BOUNCE_LEVEL_ROW)});
#undef QUIBBLY_MINIMUM_BOUNCE_LEVEL_ROW
}

}  // namespace DataTypes
