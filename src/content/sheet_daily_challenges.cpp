/*
 * Fills the daily difficulty table; a row is a plain aggregate, so its columns must follow the
 * struct's field order: Easy's 7 and 12 land in levelLengthMin and levelLengthMax.
 */
#include "content/sheet_daily_challenges.h"

namespace DataTypes {

SheetDailyChallenges::SheetDailyChallenges()
    : Sheet({"id", "displayCopy", "levelLengthMin", "levelLengthMax", "startDifficulty",
             "endDifficulty", "float endlessStepHeight", "float endlessStepDecay",
             "endlessCycleOffset", "variation"},
            kRowCount) {}

void SheetDailyChallenges::Init() {
#define QUIBBLY_DAILY_CHALLENGE_ROW(getter, ...) DailyChallenges{#getter, __VA_ARGS__},
  Fill({QUIBBLY_DAILY_CHALLENGE_ROWS(QUIBBLY_DAILY_CHALLENGE_ROW)});
#undef QUIBBLY_DAILY_CHALLENGE_ROW
}

}  // namespace DataTypes
