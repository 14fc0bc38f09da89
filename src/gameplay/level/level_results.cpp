// What a result means for the records, achievements, boards and analytics, by mode.
#include <fmt/format.h>
#include <cmath>

#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "engine/scene/service_store.h"
#include "gameplay/level/level_common.h"
#include "gameplay/level/result_sheets.h"
#include "services/games/d_leaderboard.h"
#include "services/games/sheet_achievements.h"
#include "services/games/sheet_leaderboards.h"
#include "services/publisher/mumbril.h"

namespace {

// Compared with the raw distance, not with the multiplied one that DistanceTimesTen returns.
constexpr float kUnder10Distance = 10;

// The cast drops the fraction: with a multiplier of 10, a distance of 12.39 becomes 123.
int DistanceTimesTen() {
  return static_cast<int>(ScoreManager::CurrentDistance() *
                          GameSettings::DistanceDisplayMultiplyer);
}

void SetValue(DAchievement& achievement, int value) {
  achievement.SetAchievementValue(value, false);
}

// The ids are put together at run time and may match no row, so callers test the result before
// they submit.
const DLeaderboard* Board(std::string_view id) { return result_sheets::Leaderboards().Item(id); }

// Turns the zero-based level number into the two-digit, one-based suffix of the community ids: 0
// gives "01", 9 gives "10".
std::string CommunityNumber(int levelNum) { return fmt::format("{:02}", levelNum + 1); }

}  // namespace

// The order matters. Achievements go first because the daily ones ask whether the day was already
// complete, which the switch below may change. The boards go last because most of them submit the
// stored best, which must include this run by then.
void LevelCommon::SetScores(bool won) {
  if (standalone_) return;
  UpdateAchievments(won);
  isNewBestTime_ = false;
  float distance = ScoreManager::CurrentDistance();
  float time = ScoreManager::CurrentTime();
  switch (gameType_) {
    case GameType::SetLevel:
    case GameType::CommunitySetLevel: {
      // The distance is stored for a loss as well as a win. Only a community level counts a better
      // distance as a new best, and on a win the time decides instead: a longer distance with a
      // slower time leaves isNewBestTime_ false.
      bool better = ScoreManager::SetDistanceForSetLevel(levelName_, distance);
      isNewBestTime_ = gameType_ == GameType::CommunitySetLevel && better;
      if (won) {
        isNewBestTime_ = ScoreManager::SetTimeForSetLevel(levelName_, time);
        ScoreManager::SetLevelCompleted(levelName_);
      }
      break;
    }
    case GameType::Marathon:
      isNewBestTime_ = ScoreManager::SetDistanceForMarathon(distance);
      break;
    case GameType::DailySetLevel:
      // Only a win stores a daily time, so after a loss isNewBestTime_ stays false.
      if (won) {
        isNewBestTime_ = ScoreManager::SetTimeForDaily(time);
        ScoreManager::SetDailyCompleted();
      }
      break;
    case GameType::DailyEndless:
      isNewBestTime_ = ScoreManager::SetDistanceForDailyEndless(distance);
      break;
    // This mode's score is its bounce count, and it is kept under the survival records.
    case GameType::Switching:
      isNewBestTime_ = ScoreManager::SetSurvivalBest(ArenaBounces());
      break;
    // Two separate conditions: completion needs a win, while the best bounce count needs only that
    // the ball did not die.
    case GameType::MinimumBounces:
      if (won) ScoreManager::SetMinBounceLevelComplete(levelName_);
      if (!didBallDie_) {
        isNewBestTime_ = ScoreManager::SetMinBounceBest(levelName_, ScoreManager::CurrentBounces());
      }
      break;
    default:
      break;
  }
  SubmitLeaderboardScore(won);
}

// Adds one death to the stored total of the mode, by level name where the mode has named levels.
// It does not touch deathsThisRun_, which UpdateAchievments reads.
void LevelCommon::IncrementDeaths() {
  if (standalone_) return;
  switch (gameType_) {
    case GameType::SetLevel:
    case GameType::CommunitySetLevel:
      ScoreManager::IncrementDeathsForSetLevel(levelName_);
      break;
    case GameType::Marathon:
      ScoreManager::IncrementDeathsForMarathon();
      break;
    case GameType::DailySetLevel:
      ScoreManager::IncrementDeathsForDaily();
      break;
    case GameType::DailyEndless:
      ScoreManager::IncrementDeathsForDailyEndless();
      break;
    case GameType::Switching:
      ScoreManager::IncrementDeathsForSurvival();
      break;
    case GameType::MinimumBounces:
      ScoreManager::IncrementDeathsForMinBounceLevel(levelName_);
      break;
    default:
      break;
  }
}

// Reads the stored total, not the deaths of this run. Modes without a case, Switching among them,
// give 0.
int LevelCommon::GetDeaths() const {
  switch (gameType_) {
    case GameType::SetLevel:
    case GameType::CommunitySetLevel:
      return ScoreManager::GetDeathsForSetLevel(levelName_);
    case GameType::Marathon:
      return ScoreManager::GetDeathsForMarathon();
    case GameType::DailySetLevel:
      return ScoreManager::GetDeathsForDaily();
    case GameType::DailyEndless:
      return ScoreManager::GetDeathsForDailyEndless();
    case GameType::MinimumBounces:
      return ScoreManager::GetDeathsForMinBounceLevel(levelName_);
    default:
      return 0;
  }
}

// Set levels, marathon and the daily level answer with the distance of the current run; only
// community levels and the daily endless mode read a stored best.
float LevelCommon::GetBestDistance() const {
  switch (gameType_) {
    case GameType::SetLevel:
    case GameType::Marathon:
    case GameType::DailySetLevel:
      return GetCurrentDistance();
    case GameType::CommunitySetLevel:
      return ScoreManager::GetDistanceForSetLevel(levelName_);
    case GameType::DailyEndless:
      return ScoreManager::GetDistanceForDailyEndless();
    default:
      return 0;
  }
}

// Runs before SetScores stores anything, so what it reads from the records is the state before
// this result.
void LevelCommon::UpdateAchievments(bool won) {
  DataTypes::SheetAchievements& rows = result_sheets::Achievements();
  int d = DistanceTimesTen();
  switch (gameType_) {
    case GameType::SetLevel: {
      int completed = ScoreManager::GetTotalCompletedSetLevels();
      // Reaching any one of the three thresholds is enough, so the lowest decides: with 5, 10 and
      // 15, five completed levels do it. Nothing here remembers an earlier call, so the event is
      // logged again at each later set-level result.
      if (completed >= GameSettings::LevelsToUnlockMarathon() ||
          completed >= GameSettings::LevelsToUnlockDaily() ||
          completed >= GameSettings::LevelsToUnlockDailyEndless()) {
        Mumbril::LogEvent("onboarding.complete", 0, 0, 0, "", "", "");
      }
      for (DAchievement* row : {&rows.Finish_01(), &rows.Finish_10(), &rows.Finish_25()}) {
        SetValue(*row, completed);
      }
      int levels = Data::SetLevels().Length();
      // An exact match with the table's length, so adding a row raises the goal with no change
      // here.
      if (completed == levels) rows.Finish_All().UnlockAchievement();
      int perfect = ScoreManager::GetPerfectLevelCount();
      if (perfect >= 2) rows.Perfect_01().UnlockAchievement();  // two, as it always was
      if (perfect == levels) rows.Perfect_All().UnlockAchievement();
      break;
    }
    case GameType::CommunitySetLevel:
      if (won) {
        // Level number 0 looks up "Community_Level_01"; a level without such a row is skipped.
        if (DAchievement* row = rows.Item("Community_Level_" + CommunityNumber(levelNum_))) {
          row->UnlockAchievement();
        }
      }
      break;
    case GameType::Marathon:
      for (DAchievement* row : {&rows.Endless_50(), &rows.Endless_250(), &rows.Endless_500(),
                                &rows.Endless_9001(), &rows.Endless_100000()}) {
        SetValue(*row, d);
      }
      break;
    case GameType::DailySetLevel:
      // Only the first win of the day counts. SetScores marks the day complete after this method
      // has run, so that win still sees it as open, and later wins do not.
      if (!ScoreManager::IsDailyComplete() && won) {
        for (DAchievement* row : {&rows.Daily_01(), &rows.Daily_10(), &rows.Daily_25()}) {
          row->IncrementAchievement(1);
        }
        if (ScoreManager::GetDeathsForDaily() == 0) rows.Daily_DontDie().UnlockAchievement();
      }
      break;
    case GameType::DailyEndless:
      SetValue(rows.DailyEndless_100(), d);
      SetValue(rows.DailyEndless_500(), d);
      break;
    default:
      break;
  }
  // Every result counts here, a win as well as a death, as it always has.
  for (DAchievement* row : {&rows.Die_5(), &rows.Die_50(), &rows.Die_100(), &rows.Die_1000()}) {
    row->IncrementAchievement(1);
  }
  // Counts short runs in a row: distances of 4, 9.5 and 12 take it to 1, then 2, then back to 0.
  // Exactly 10 also resets it.
  if (ScoreManager::DistanceSinceRestart() < kUnder10Distance) {
    rows.Under10().IncrementAchievement(1);
  } else {
    rows.Under10().SetAchievementValue(0, true);
  }
  SetValue(rows.Finish_25Deaths(), deathsThisRun_);
}

// Most modes submit the stored best rather than this run's figure, so a worse run sends the old
// best again. Distances are multiplied for display, while times and counts go out as they are.
// Modes without a case, minimum bounces among them, have no board here.
void LevelCommon::SubmitLeaderboardScore(bool won) {
  DataTypes::SheetLeaderboards& boards = result_sheets::Leaderboards();
  float tenth = GameSettings::DistanceDisplayMultiplyer;
  std::string day = DLeaderboard::GetDayOfWeekForLeaderboard();
  switch (gameType_) {
    case GameType::SetLevel:
      if (won) boards.Crowns().SubmitLeaderboardScore(ScoreManager::GetPerfectLevelCount());
      break;
    case GameType::CommunitySetLevel:
      // The distance board is updated on a loss too; the time board below needs a win.
      if (const DLeaderboard* board = Board("Community_Distance_" + CommunityNumber(levelNum_))) {
        board->SubmitLeaderboardScore(ScoreManager::GetDistanceForSetLevel(levelName_) * tenth);
      }
      if (won) {
        if (const DLeaderboard* board = Board("Community_Time_" + CommunityNumber(levelNum_))) {
          board->SubmitLeaderboardScore(ScoreManager::GetTimeForSetLevel(levelName_));
        }
      }
      break;
    case GameType::Marathon:
      boards.Marathon().SubmitLeaderboardScore(ScoreManager::GetDistanceForMarathon() * tenth);
      break;
    case GameType::DailySetLevel:
      if (won) {
        // Each weekday has its own board, found by adding the day to the id.
        if (const DLeaderboard* board = Board("DailyChallenge" + day)) {
          board->SubmitLeaderboardScore(ScoreManager::GetTimeForDaily());
        }
      }
      break;
    case GameType::DailyEndless:
      if (const DLeaderboard* board = Board("DailyEndless" + day)) {
        board->SubmitLeaderboardScore(ScoreManager::GetDistanceForDailyEndless() * tenth);
      }
      break;
    case GameType::Switching:
      boards.Survival().SubmitLeaderboardScore(ScoreManager::GetBestSurvivalScore());
      break;
    default:
      break;
  }
}
