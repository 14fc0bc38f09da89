// The four difficulty rows of the daily modes; the day's seed picks one of them,
// and the generator takes its length, difficulty ramp and random spread from it.
#pragma once

#include <string>

#include "content/sheet.h"

namespace DataTypes {

struct DailyChallenges {
  std::string id;
  std::string displayCopy;  // copy row that names the difficulty
  int levelLengthMin = 0;
  int levelLengthMax = 0;  // excluded: the length is drawn below it
  int startDifficulty = 0;
  int endDifficulty = 0;
  float endlessStepHeight = 0;
  float endlessStepDecay = 0;
  int endlessCycleOffset = 0;
  int variation = 0;  // half-width of each piece's random difficulty term
};

#define QUIBBLY_DAILY_CHALLENGE_ROWS(ROW)                               \
  ROW(Easy, "difficulty_easy", 7, 12, 0, 50, 20.0f, 10.0f, 5, 10)       \
  ROW(Medium, "difficulty_medium", 10, 15, 20, 70, 25.0f, 5.0f, 10, 20) \
  ROW(Hard, "difficulty_hard", 10, 20, 40, 100, 50.0f, 10.0f, 20, 30)   \
  ROW(FullRandom, "difficulty_random", 5, 20, 50, 50, 25.0f, 5.0f, 15, 50)

class SheetDailyChallenges : public Sheet<DailyChallenges> {
 public:
  SheetDailyChallenges();
  void Init();
  QUIBBLY_SHEET_ROWS(QUIBBLY_DAILY_CHALLENGE_ROWS);
};

}  // namespace DataTypes
