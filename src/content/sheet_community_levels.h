// The community levels. "CtiySkyline" is the template's real name.
#pragma once

#include "content/d_community_level.h"
#include "content/sheet.h"

namespace DataTypes {

class CommunityLevels : public DCommunityLevel {
 public:
  using DCommunityLevel::DCommunityLevel;
};

// ROW(getter, id, template name, unlock type, unlock cost)
#define QUIBBLY_COMMUNITY_LEVEL_ROWS(ROW)                                  \
  ROW(Valley, "Valley", "Valley", CommunityPickups, 10000)                 \
  ROW(CitySkyline, "City Skyline", "CtiySkyline", CommunityDeaths, 100000) \
  ROW(DeepBlueSea, "Deep Blue Sea", "DeepBlueSea", CommunityBounces, 1000000)

class SheetCommunityLevels : public Sheet<CommunityLevels> {
 public:
  SheetCommunityLevels();
  void Init();
  QUIBBLY_SHEET_ROWS(QUIBBLY_COMMUNITY_LEVEL_ROWS);
};

}  // namespace DataTypes
