#include "tools/lab/minimum_bounces.h"

#include "content/sheet_minimum_bounce_levels.h"
#include "core/data.h"

namespace lab {
namespace {

// Each screen's cross-fade is one second of UI time; its buttons are in soon after.
constexpr const char* kScreenWait = "wait 1.5";

}  // namespace

const DMinimumBounceLevel* MinimumBounceRow(const std::string& name, int* position) {
  DataTypes::SheetMinimumBounceLevels& rows = Data::MinimumBounceLevels();
  for (int i = 0; i < rows.Length(); ++i) {
    const DMinimumBounceLevel& row = rows.Item(i);
    if (row.id != name && row.templateName != name) continue;
    if (position) *position = i;
    return &row;
  }
  return nullptr;
}

std::vector<std::string> RoadToMinimumBounceLevel(int position) {
  return {kScreenWait, "tap OnClickPlay",
          kScreenWait, "tap InternalOnClickMinimumBounces",
          kScreenWait, "tap Level" + std::to_string(position + 1)};
}

}  // namespace lab
