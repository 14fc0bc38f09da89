/*
 * Fills the analytics table by expanding the shared row list into Analytics objects, with each
 * getter's name turned into text as the row's id.
 */
#include "services/analytics/sheet_analytics.h"

namespace DataTypes {

SheetAnalytics::SheetAnalytics()
    : Sheet({"id", "enum callType", "string category", "string action", "string label"},
            kRowCount) {}

void SheetAnalytics::Init() {
#define QUIBBLY_ANALYTICS_ROW(getter, type, category, action, label) \
  Analytics{#getter, DAnalytics::eCallType::type, category, action, label},
  Fill({QUIBBLY_ANALYTICS_ROWS(QUIBBLY_ANALYTICS_ROW)});
#undef QUIBBLY_ANALYTICS_ROW
}

}  // namespace DataTypes
