// Every board of the games service: crowns, marathon, a daily-challenge and a
// daily-endless board per weekday, distance and time per community level, survival.
#pragma once

#include <string>
#include <utility>

#include "content/sheet.h"
#include "services/games/d_leaderboard.h"

namespace DataTypes {

// Lists the leaderboards once, as rows of a getter name and a suffix, and declares the sheet made
// from them. The list is a macro that takes another macro, so the class can expand it for its own
// members and Init can expand it again into Leaderboards values. Leaderboards itself only adds a
// constructor that fills the fields of DLeaderboard.
struct Leaderboards : DLeaderboard {
  Leaderboards() = default;
  // Init passes the arguments in this order: id, Google Play id, Apple id. All are strings, so a
  // swap would go unnoticed by the compiler.
  Leaderboards(std::string id_, std::string idGooglePlay_, std::string idApple_) {
    id = std::move(id_);
    idGooglePlay = std::move(idGooglePlay_);
    idApple = std::move(idApple_);
  }
};

// ROW(getter and id, Game Center suffix)
#define QUIBBLY_LEADERBOARD_ROWS(ROW)                 \
  ROW(Crowns, "crowns")                               \
  ROW(Marathon, "marathon")                           \
  ROW(DailyChallengeSun, "dailychallengesun")         \
  ROW(DailyChallengeMon, "dailychallengemon")         \
  ROW(DailyChallengeTue, "dailychallengetue")         \
  ROW(DailyChallengeWed, "dailychallengewed")         \
  ROW(DailyChallengeThu, "dailychallengethu")         \
  ROW(DailyChallengeFri, "dailychallengefri")         \
  ROW(DailyChallengeSat, "dailychallengesat")         \
  ROW(DailyEndlessSun, "dailyendlesssun")             \
  ROW(DailyEndlessMon, "dailyendlessmon")             \
  ROW(DailyEndlessTue, "dailyendlesstue")             \
  ROW(DailyEndlessWed, "dailyendlesswed")             \
  ROW(DailyEndlessThu, "dailyendlessthu")             \
  ROW(DailyEndlessFri, "dailyendlessfri")             \
  ROW(DailyEndlessSat, "dailyendlesssat")             \
  ROW(Community_Distance_01, "community_distance_01") \
  ROW(Community_Time_01, "community_time_01")         \
  ROW(Community_Distance_02, "community_distance_02") \
  ROW(Community_Time_02, "community_time_02")         \
  ROW(Community_Distance_03, "community_distance_03") \
  ROW(Community_Time_03, "community_time_03")         \
  ROW(Survival, "survival")

class SheetLeaderboards : public Sheet<Leaderboards> {
 public:
  SheetLeaderboards();
  // Builds the rows from the service ids current at the time of the call, so those have to be in
  // place first.
  void Init();
  // Init expands the same list, so a board added there reaches both the class and its data with
  // one edit.
  QUIBBLY_SHEET_ROWS(QUIBBLY_LEADERBOARD_ROWS);
};

}  // namespace DataTypes
