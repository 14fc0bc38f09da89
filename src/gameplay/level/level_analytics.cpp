// The analytics row of each death, win, restart and revive, by mode.
#include <fmt/format.h>
#include <cmath>

#include "core/score_manager.h"
#include "core/string_helpers.h"
#include "engine/platform/trusted_clock.h"
#include "engine/scene/service_store.h"
#include "gameplay/level/level_common.h"
#include "gameplay/level/result_sheets.h"
#include "services/analytics/sheet_analytics.h"

namespace {

// Chooses what goes in a row's label: the padded level number, the day, or nothing.
enum class Label { Number, Date, Empty };

bool IsDaily(GameType type) {
  return type == GameType::DailySetLevel || type == GameType::DailyEndless;
}

std::string Today() {
  // The day comes from the trusted clock's local time, and both the label and the dimension of
  // daily rows use it.
  return StringHelpers::FormatTimeDDMMYY(engine::Services().Get<engine::TrustedClock>().NowLocal());
}

std::string General(float value) { return fmt::format("{}", value); }

}  // namespace

namespace {

// Gathers what the rows of one event share. It holds the level by reference and is meant to live
// only within a single logging call.
struct RowContext {
  const LevelCommon& level;
  GameType type;
  std::string LabelText(Label label) const {
    switch (label) {
      case Label::Number:
        // Pads to at least three digits: 7 becomes "007", while 1234 stays whole.
        return fmt::format("{:03}", level.LevelNum());
      case Label::Date:
        return Today();
      case Label::Empty:
        return "";
    }
    return "";
  }
  DAnalytics::Dimensions Dimensions(bool restartRow) const {
    // The indices are the columns of the row, so moving a value changes what its column means.
    // Slot 6 is left for LogDeath to fill.
    DAnalytics::Dimensions dims;
    dims[2] = std::string(GameTypeName(LevelCommon::CurrentGameType()));
    dims[3] = level.LevelName();
    // Daily modes are told apart by date, the others by level number, here without the label's
    // padding.
    dims[4] = IsDaily(type) ? Today() : std::to_string(level.LevelNum());
    float distance = level.GetCurrentDistance();
    // Restart rows round the distance to two decimals, so 12.3456 is sent as "12.35"; the others
    // send it unrounded.
    dims[5] = restartRow ? fmt::format("{:.2f}", distance) : General(distance);
    dims[8] = General(level.GetBestDistance());
    return dims;
  }
  // The share of the track done, in hundredths of a per cent (the distance itself,
  // times 100, on an endless track).
  std::int64_t Percent() const {
    // Cuts off rather than rounds: 45.678 per cent becomes 4567.
    return static_cast<std::int64_t>(std::trunc(level.GetCurrentDistancePercent() * 100));
  }
  void Log(const DAnalytics& row, std::int64_t value, Label label,
           const DAnalytics::Dimensions& dims) const {
    row.LogEvent(value, GameTypeName(type), "", LabelText(label), dims);
  }
};

}  // namespace

void LevelCommon::LogDeath(glm::vec3 pos) {
  // A standalone level writes no rows; each of the four log methods begins with this test.
  if (standalone_) return;
  RowContext context{*this, gameType_};
  DAnalytics::Dimensions dims = context.Dimensions(false);
  // The height of the death relative to the piece: a death at y 3.5 with a piece value of 1 gives
  // 2.5.
  dims[6] = General(pos.y - GetDeathPieceLocalY());
  const DAnalytics& failed = result_sheets::Analytics().Failed();
  switch (gameType_) {
    case GameType::SetLevel:
    case GameType::CommunitySetLevel:
    case GameType::MinimumBounces:
      context.Log(failed, context.Percent(), Label::Number, dims);
      break;
    case GameType::Marathon:
      context.Log(failed, context.Percent(), Label::Empty, dims);
      break;
    case GameType::DailySetLevel:
    case GameType::DailyEndless:
      context.Log(failed, context.Percent(), Label::Date, dims);
      break;
    case GameType::Switching:
      // The switching arena reports bounces, so its value can't be compared with the percentages
      // of the other modes.
      context.Log(failed, ArenaBounces(), Label::Empty, dims);
      break;
    // Survival and ColorMatch write no death row.
    default:
      break;
  }
}

void LevelCommon::LogWin() {
  if (standalone_) return;
  RowContext context{*this, gameType_};
  DataTypes::SheetAnalytics& rows = result_sheets::Analytics();
  // Whole seconds with the fraction dropped: 12.9 is logged as 12.
  auto seconds = static_cast<std::int64_t>(ScoreManager::CurrentTime());
  if (gameType_ == GameType::SetLevel || gameType_ == GameType::CommunitySetLevel) {
    // A win with no recorded deaths goes to its own row, so the death count must not be cleared
    // before this call. Modes other than the set levels and the daily level log no win.
    bool diedBefore = ScoreManager::GetDeathsForSetLevel(levelName_) != 0;
    context.Log(diedBefore ? rows.Completed() : rows.CompletedFirst(), seconds, Label::Number,
                context.Dimensions(false));
  } else if (gameType_ == GameType::DailySetLevel) {
    bool diedBefore = ScoreManager::GetDeathsForDaily() != 0;
    context.Log(diedBefore ? rows.Completed() : rows.CompletedFirst(), seconds, Label::Date,
                context.Dimensions(false));
  }
}

void LevelCommon::LogRestart() {
  if (standalone_) return;
  RowContext context{*this, gameType_};
  DataTypes::SheetAnalytics& rows = result_sheets::Analytics();
  // The first start logs the value 1 and later ones the death count so far. This helper doesn't
  // mark anything as played, unlike the one below.
  auto logPlayed = [&](bool played, int deaths, Label label) {
    if (played) {
      context.Log(rows.Restart(), deaths, label, context.Dimensions(true));
    } else {
      context.Log(rows.FirstPlayed(), 1, label, context.Dimensions(true));
    }
  };
  // The marathon and the switching arena log their first start under the mode's
  // name, without dimensions, and are marked played by it.
  auto logFirstOfMode = [&](bool played, int deaths, std::string_view name, void (*markPlayed)()) {
    // Here the label is the mode name passed in, not a number or a date.
    if (played) {
      rows.Restart().LogEvent(deaths, GameTypeName(gameType_), "", name, context.Dimensions(true));
      return;
    }
    rows.FirstPlayed().LogEvent(1, GameTypeName(gameType_), "", name);
    // Marks the mode as played after its first row, so that the next start takes the restart
    // branch.
    markPlayed();
  };
  switch (gameType_) {
    case GameType::SetLevel:
    case GameType::CommunitySetLevel:
      logPlayed(ScoreManager::IsSetLevelPlayed(levelName_),
                ScoreManager::GetDeathsForSetLevel(levelName_), Label::Number);
      break;
    case GameType::MinimumBounces:
      logPlayed(ScoreManager::IsMinBounceLevelPlayed(levelName_),
                ScoreManager::GetDeathsForMinBounceLevel(levelName_), Label::Number);
      break;
    case GameType::DailySetLevel:
      logPlayed(ScoreManager::IsDailyPlayed(), ScoreManager::GetDeathsForDaily(), Label::Date);
      break;
    case GameType::DailyEndless:
      logPlayed(ScoreManager::IsDailyEndlessPlayed(), ScoreManager::GetDeathsForDailyEndless(),
                Label::Date);
      break;
    case GameType::Marathon:
      logFirstOfMode(ScoreManager::IsMarathonPlayed(), ScoreManager::GetDeathsForMarathon(),
                     "Marathon", &ScoreManager::SetMarathonPlayed);
      break;
    case GameType::Switching:
      // The switching arena keeps its played flag and deaths under the survival entries and uses
      // that name as its label. GameType::Survival itself reaches the default case and logs
      // nothing.
      logFirstOfMode(ScoreManager::IsSurvivalPlayed(), ScoreManager::GetDeathsForSurvival(),
                     "Survival", &ScoreManager::SetSurvivalPlayed);
      break;
    default:
      break;
  }
}

void LevelCommon::LogRevive() {
  if (standalone_) return;
  RowContext context{*this, gameType_};
  DataTypes::SheetAnalytics& rows = result_sheets::Analytics();
  DAnalytics::Dimensions dims = context.Dimensions(false);
  switch (gameType_) {
    case GameType::SetLevel:
    case GameType::CommunitySetLevel:
    case GameType::MinimumBounces:
      // For numbered levels a revive goes to the restart row with the progress as its value,
      // whereas LogRestart puts a death count there. The marathon and daily modes have a separate
      // revive row.
      context.Log(rows.Restart(), context.Percent(), Label::Number, dims);
      break;
    case GameType::Marathon:
      context.Log(rows.Revive(), context.Percent(), Label::Empty, dims);
      break;
    case GameType::DailySetLevel:
    case GameType::DailyEndless:
      context.Log(rows.Revive(), context.Percent(), Label::Date, dims);
      break;
    // The arena modes, Switching among them, write nothing on a revive.
    default:
      break;
  }
}
