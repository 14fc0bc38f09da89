// Every achievement of the games service with its target. Three targets differ from
// the number in the id: DailyEndless_100 unlocks at 50, Endless_500 at 1000 and
// Die_5 at 10.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "content/sheet.h"
#include "services/games/d_achievement.h"

namespace DataTypes {

// Holds the achievement table as one macro list, where each row gives a getter name, a suffix and
// a target, and declares the sheet class over it. The list takes another macro as ROW, so the same
// rows can be expanded into different code without being typed twice. Achievements adds no fields
// of its own, only a constructor that fills those of DAchievement. Callers reach a row through its
// getter, as the share panel does with ShareSocial().
struct Achievements : DAchievement {
  // Has to be spelled out, because declaring the constructor below would otherwise remove the
  // default one.
  Achievements() = default;
  // The three ids are all strings, so arguments in the wrong order would still compile. They are
  // taken by value and moved on, which spares a copy when the caller passes temporaries.
  Achievements(std::string id_, std::string idGooglePlay_, std::string idApple_,
               std::int32_t valueToUnlock_) {
    // Assigned in the body because an initialiser list can't name the fields of a base class.
    id = std::move(id_);
    idGooglePlay = std::move(idGooglePlay_);
    idApple = std::move(idApple_);
    // Targets have to fit 32 signed bits, at most 2147483647. The largest in the list, 1000000000
    // for Community_Distance, does.
    valueToUnlock = valueToUnlock_;
  }
};

// ROW(getter and id, Game Center suffix, target)
#define QUIBBLY_ACHIEVEMENT_ROWS(ROW)                       \
  ROW(Finish_01, "finish_01", 1)                            \
  ROW(Finish_10, "finish_10", 10)                           \
  ROW(Finish_25, "finish_25", 25)                           \
  ROW(Finish_All, "finish_all", 1)                          \
  ROW(Perfect_01, "perfect_level", 1)                       \
  ROW(Perfect_All, "perfect_all", 1)                        \
  ROW(Daily_01, "complete_daily", 1)                        \
  ROW(Daily_10, "complete_10_daily", 10)                    \
  ROW(Daily_25, "complete_25_daily", 25)                    \
  ROW(Daily_DontDie, "complete_first", 1)                   \
  ROW(DailyEndless_100, "reach_100_dailyEndless", 50)       \
  ROW(DailyEndless_500, "reach_500_dailyEndless", 500)      \
  ROW(Finish_25Deaths, "25_deaths", 25)                     \
  ROW(Endless_50, "score_50", 50)                           \
  ROW(Endless_250, "score_250", 250)                        \
  ROW(Endless_500, "score_500", 1000)                       \
  ROW(Endless_9001, "score_9001", 9001)                     \
  ROW(Endless_100000, "score_100000", 100000)               \
  ROW(Die_5, "die_5", 10)                                   \
  ROW(Die_50, "die_50", 50)                                 \
  ROW(Die_100, "die_100", 100)                              \
  ROW(Die_1000, "die_1000", 1000)                           \
  ROW(ShareSocial, "share_social", 1)                       \
  ROW(Under10, "under_10", 5)                               \
  ROW(Bounce_100, "bounce_100", 100)                        \
  ROW(Bounce_500, "bounce_500", 500)                        \
  ROW(Bounce_1000, "bounce_1000", 1000)                     \
  ROW(Bounce_5000, "bounce_5000", 5000)                     \
  ROW(Bounce_10000, "bounce_10000", 10000)                  \
  ROW(Community_Pickups, "community_pickups", 1000000)      \
  ROW(Community_Deaths, "community_deaths", 10000000)       \
  ROW(Community_Bounces, "community_bounces", 100000000)    \
  ROW(Community_Distance, "community_distance", 1000000000) \
  ROW(Community_Level_01, "Community_Level_01", 1)          \
  ROW(Community_Level_02, "Community_Level_02", 1)          \
  ROW(Community_Level_03, "Community_Level_03", 1)

class SheetAchievements : public Sheet<Achievements> {
 public:
  SheetAchievements();
  void Init();
  // The first column of the list names a getter, so each entry there has to be a valid C++
  // identifier.
  QUIBBLY_SHEET_ROWS(QUIBBLY_ACHIEVEMENT_ROWS);
};

}  // namespace DataTypes
