#include "content/sheet_unlock.h"

#include <array>
#include <vector>

namespace DataTypes {
namespace {

// The first ten thresholds are hand-set; from there each is a fixed step higher.
constexpr std::array<int, 10> kFirstThresholds = {3, 6, 12, 21, 39, 60, 84, 111, 141, 174};
constexpr int kLaterStepCoins = 33;

}  // namespace

SheetUnlock::SheetUnlock() : Sheet({"id", "int required"}, kRowCount) {}

void SheetUnlock::Init() {
  std::vector<Unlock> rows;
  rows.reserve(kRowCount);
  int required = 0;
  for (int id = 1; id <= kRowCount; ++id) {
    required = id <= static_cast<int>(kFirstThresholds.size()) ? kFirstThresholds[id - 1]
                                                               : required + kLaterStepCoins;
    rows.push_back({id, required});
  }
  Fill(std::move(rows));
}

}  // namespace DataTypes
