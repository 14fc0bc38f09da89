/*
 * Fills the community level table; the key is a column of its own, since "City Skyline" has a
 * space that its getter cannot have.
 */
#include "content/sheet_community_levels.h"

namespace DataTypes {

SheetCommunityLevels::SheetCommunityLevels()
    : Sheet({"string id", "string templateName", "enum unlockType", "int unlockCost"}, kRowCount) {}

void SheetCommunityLevels::Init() {
#define QUIBBLY_COMMUNITY_LEVEL_ROW(getter, id, templateName, unlockType, cost) \
  CommunityLevels(id, templateName, DCommunityLevel::eUnlockType::unlockType, cost),
  Fill({QUIBBLY_COMMUNITY_LEVEL_ROWS(QUIBBLY_COMMUNITY_LEVEL_ROW)});
#undef QUIBBLY_COMMUNITY_LEVEL_ROW
}

}  // namespace DataTypes
