/*
 * Reads and writes the lasting records of each mode as single preferences, whose keys are a fixed
 * text or a prefix joined with a level's row id. The setters go through a few small helpers that
 * decide whether a new value replaces the stored one, and the record setters report whether the
 * given value now stands as the best. Totals and unlocking are not stored: they are worked out
 * anew from the level tables and these preferences on each call. The key texts are the save
 * format, so changing one cuts players off from what they have stored under it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>

#include "content/sheet_level_sets.h"
#include "content/sheet_minimum_bounce_levels.h"
#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "engine/scene/log.h"

namespace {

// Level numbers map to sets by whole division: levels 0 to 11 belong to set 0, level 12 is the
// first of set 1.
constexpr int kLevelsPerSet = 12;
constexpr int kPickupsPerLevel = 3;
// The first levels open one by one; later ones also when the level two back is done.
constexpr int kLastLevelOfSingleStep = 3;
// Lies below every piece index from 0 up, so reaching piece 0 already counts as a checkpoint.
constexpr int kNoMarathonCheckpoint = -1;
// Differs from 0, so a best of 0 bounces can be told from no best at all.
constexpr int kNoMinBounceBest = -1;

std::string Key(std::string_view prefix, std::string_view id) {
  return std::string(prefix) + std::string(id);
}

int GetInt(const std::string& key, int fallback = 0) {
  return GameSettings::GetPrefs(key, std::int32_t{fallback});
}
float GetFloat(const std::string& key) { return GameSettings::GetPrefs(key, 0.0f); }
bool GetBool(std::string_view key) { return GameSettings::GetPrefs(key, false); }
void SetTrue(const std::string& key) { GameSettings::SetPrefs(key, true); }
// A count stays at the largest int rather than overflow: a count that long has no
// better next value, and a wrapped one would read as a negative number of deaths.
void Increment(const std::string& key) {
  std::int32_t count = GetInt(key);
  if (count < std::numeric_limits<std::int32_t>::max()) ++count;
  GameSettings::SetPrefs(key, count);
}

// The larger distance or index is kept; true when the given one ties or beats it.
template <typename T>
bool KeepLarger(const std::string& key, T value, T fallback) {
  // With 120 stored, 100 leaves 120 and gives false, while 120 or 130 gives true. The exact
  // comparison below works for floats too, because the best is one of the two values unchanged.
  T best = std::max(GameSettings::GetPrefs(key, fallback), value);
  GameSettings::SetPrefs(key, best);
  return best == value;
}

// A stored time of 0 means none yet.
bool KeepFaster(const std::string& key, float time) {
  // With nothing stored, 42.5 is taken as it is; after that 50 gives false and leaves 42.5, and 40
  // replaces it. Without the test for 0, the minimum would stay at 0 and no time could ever be
  // recorded. Times passed in must be above 0, since a stored 0 reads as none.
  float stored = GetFloat(key);
  float best = stored > 0.0f ? std::min(stored, time) : time;
  GameSettings::SetPrefs(key, best);
  return best == time;
}

// Written into `key`, which keeps its text on the stack: a pickup is looked up in play.
std::string_view PickupKey(int index, std::string_view levelID, fmt::memory_buffer& key) {
  // Index 2 of level "abc" gives "set_pickup_2_abc". The text is appended, so the buffer must come
  // in empty, and the returned view is good only while the buffer lives and is not changed.
  fmt::format_to(std::back_inserter(key), "set_pickup_{}_{}", index, levelID);
  return {key.data(), key.size()};
}

// Does no range check of its own: callers pass only numbers they know to be inside the set-levels
// table.
bool IsSetLevelDone(int levelNum) {
  return ScoreManager::IsSetLevelComplete(Data::SetLevels().Item(levelNum).id);
}

}  // namespace

int ScoreManager::GetDeathsForSetLevel(std::string_view levelID) {
  // An empty id reads as 0 deaths, matching the increment, which stores nothing for one.
  return levelID.empty() ? 0 : GetInt(Key("set_deaths_", levelID));
}

void ScoreManager::IncrementDeathsForSetLevel(std::string_view levelID) {
  if (!levelID.empty()) Increment(Key("set_deaths_", levelID));
}

float ScoreManager::GetDistanceForSetLevel(std::string_view levelID) {
  return GetFloat(Key("set_dist_", levelID));
}

bool ScoreManager::SetDistanceForSetLevel(std::string_view levelID, float distance) {
  return KeepLarger(Key("set_dist_", levelID), distance, 0.0f);
}

float ScoreManager::GetTimeForSetLevel(std::string_view levelID) {
  return levelID.empty() ? 0.0f : GetFloat(Key("set_time_", levelID));
}

bool ScoreManager::SetTimeForSetLevel(std::string_view levelID, float time) {
  // The empty id is tested first, so nothing is written for it and no record is reported.
  return !levelID.empty() && KeepFaster(Key("set_time_", levelID), time);
}

bool ScoreManager::IsCollectedForSetLevel(std::string_view levelID, int index) {
  // Only indices 0 to 2 name a pickup; others read as not collected without a preference lookup.
  if (levelID.empty() || index < 0 || index >= kPickupsPerLevel) return false;
  fmt::memory_buffer key;
  return GetBool(PickupKey(index, levelID, key));
}

void ScoreManager::SetCollectedForSetLevel(std::string_view levelID, int index) {
  fmt::memory_buffer key;
  // SetTrue takes a string, so the key is copied out of the buffer here; the lookup in
  // IsCollectedForSetLevel passes the view on and avoids that copy.
  SetTrue(std::string(PickupKey(index, levelID, key)));
}

// Gives 0 to 3; an empty id counts 0, since each lookup refuses it.
int ScoreManager::GetCollectedCountForSetLevel(std::string_view levelID) {
  int count = 0;
  for (int i = 0; i < kPickupsPerLevel; ++i) count += IsCollectedForSetLevel(levelID, i) ? 1 : 0;
  return count;
}

bool ScoreManager::IsSetLevelComplete(std::string_view levelID) {
  return GetBool(Key("set_done_", levelID));
}
void ScoreManager::SetLevelCompleted(std::string_view levelID) {
  SetTrue(Key("set_done_", levelID));
}
bool ScoreManager::IsSetLevelPlayed(std::string_view levelID) {
  return GetBool(Key("set_played_", levelID));
}
void ScoreManager::SetLevelPlayed(std::string_view levelID) {
  SetTrue(Key("set_played_", levelID));
}

// A crown is a level with all three pickups collected. This walks the whole table with three
// lookups a level, so callers that check several levels should count once and pass the result on,
// as CanGoToNextSetLevel does.
int ScoreManager::GetPerfectLevelCount() {
  int crowns = 0;
  for (const auto& level : Data::SetLevels()) {
    if (GetCollectedCountForSetLevel(level.id) == kPickupsPerLevel) ++crowns;
  }
  return crowns;
}

int ScoreManager::GetTotalCollectedCountForSetLevel() {
  int total = 0;
  for (const auto& level : Data::SetLevels()) total += GetCollectedCountForSetLevel(level.id);
  return total;
}

int ScoreManager::GetTotalCompletedSetLevels() {
  int done = 0;
  for (const auto& level : Data::SetLevels()) done += IsSetLevelComplete(level.id) ? 1 : 0;
  return done;
}

std::int64_t ScoreManager::GetTotalDeathsForSetLevels() {
  // Summed in 64 bits, because a single level's count may already stand at the largest int.
  std::int64_t deaths = 0;
  for (const auto& level : Data::SetLevels()) deaths += GetDeathsForSetLevel(level.id);
  return deaths;
}

// Goes by the completed flags, not the played ones, and gives the highest such level number: with
// levels 0, 1 and 4 done it is 4. A result of 0 means either that only level 0 is done or that
// none is.
int ScoreManager::GetFurthestPlayedLevel() {
  int furthest = 0;
  for (int i = 0; i < Data::SetLevels().Length(); ++i) {
    if (IsSetLevelDone(i)) furthest = i;
  }
  return furthest;
}

bool ScoreManager::IsLevelUnlocked(int levelNum, int crowns) {
  // Both table lookups below depend on these range checks. Numbers past the end are expected, as
  // CanGoToNextSetLevel asks about levels beyond the last.
  if (levelNum < 0 || levelNum >= Data::SetLevels().Length()) return false;
  int setIndex = levelNum / kLevelsPerSet;
  // Levels beyond the last set's twelve have no unlock rule and stay locked.
  if (setIndex >= Data::LevelSets().Length()) return false;
  const auto& set = Data::LevelSets().Item(setIndex);
  switch (set.unlockType) {
    case DLevelSet::eUnlockType::LevelsComplete:
      // The first level has none before it to complete, so it must be open from the start.
      if (levelNum == 0) return true;
      if (levelNum <= kLastLevelOfSingleStep) return IsSetLevelDone(levelNum - 1);
      // One level may be skipped: level 6 opens when 5 or 4 is done, while level 3 still needs
      // level 2. The rule crosses set borders, so level 12 looks at 11 and 10.
      return IsSetLevelDone(levelNum - 1) || IsSetLevelDone(levelNum - 2);
    case DLevelSet::eUnlockType::Crowns:
      // Opens all levels of the set at once, whatever was completed before; any one of the three
      // social unlocks stands in for the crowns.
      return static_cast<std::int64_t>(crowns) >= set.unlockCost || set.WasUnlockedViaTwitter() ||
             set.WasUnlockedViaFacebook() || set.WasUnlockedViaYoutube();
    default:
      return false;
  }
}

// Looks two levels ahead because the next one may be locked while the one after it is open, for
// example where a set opened by crowns begins. On the last level both numbers are out of range and
// the answer is false.
bool ScoreManager::CanGoToNextSetLevel(int currentLevel) {
  int crowns = GetPerfectLevelCount();
  return IsLevelUnlocked(currentLevel + 1, crowns) || IsLevelUnlocked(currentLevel + 2, crowns);
}

int ScoreManager::GetDeathsForMarathon() { return GetInt("marathon_deaths"); }
void ScoreManager::IncrementDeathsForMarathon() { Increment("marathon_deaths"); }
int ScoreManager::GetFurthestCheckpointForMarathon() {
  return GetInt("marathon_cp", kNoMarathonCheckpoint);
}
bool ScoreManager::SetFurthestCheckpointForMarathon(int pieceIndex) {
  return KeepLarger("marathon_cp", std::int32_t{pieceIndex}, std::int32_t{kNoMarathonCheckpoint});
}
float ScoreManager::GetDistanceForMarathon() { return GetFloat("marathon_dist"); }
bool ScoreManager::SetDistanceForMarathon(float distance) {
  return KeepLarger("marathon_dist", distance, 0.0f);
}
bool ScoreManager::IsMarathonPlayed() { return GetBool("marathon_played"); }
void ScoreManager::SetMarathonPlayed() { SetTrue("marathon_played"); }

int ScoreManager::GetDeathsForDaily() { return GetInt("daily_deaths"); }
void ScoreManager::IncrementDeathsForDaily() { Increment("daily_deaths"); }
float ScoreManager::GetTimeForDaily() { return GetFloat("daily_time"); }
bool ScoreManager::SetTimeForDaily(float time) {
  // Logs the best so far, so it has to run before KeepFaster can replace it.
  engine::LogInfo("{}", pref_text::FormatFloat(GetTimeForDaily()));
  return KeepFaster("daily_time", time);
}
bool ScoreManager::IsDailyComplete() { return GetBool("daily_done"); }
void ScoreManager::SetDailyCompleted() { SetTrue("daily_done"); }
bool ScoreManager::IsDailyPlayed() { return GetBool("daily_played"); }
void ScoreManager::SetDailyPlayed() { SetTrue("daily_played"); }
// Writes the defaults over the old values; the time of 0 reads as none yet, so the next finish is
// taken as the best. Pickup points are not touched here: ClearDailyPickups removes those.
void ScoreManager::ResetDaily() {
  GameSettings::SetPrefs("daily_deaths", std::int32_t{0});
  GameSettings::SetPrefs("daily_time", 0.0f);
  GameSettings::SetPrefs("daily_done", false);
  GameSettings::SetPrefs("daily_played", false);
}

int ScoreManager::GetDeathsForDailyEndless() { return GetInt("dailyEndless_deaths"); }
void ScoreManager::IncrementDeathsForDailyEndless() { Increment("dailyEndless_deaths"); }
float ScoreManager::GetDistanceForDailyEndless() { return GetFloat("dailyEndless_dist"); }
bool ScoreManager::SetDistanceForDailyEndless(float distance) {
  return KeepLarger("dailyEndless_dist", distance, 0.0f);
}
bool ScoreManager::IsDailyEndlessPlayed() { return GetBool("dailyEndless_played"); }
void ScoreManager::SetDailyEndlessPlayed() { SetTrue("dailyEndless_played"); }
// Leaves the pickup points alone, which ClearDailyEndlessPickups deletes.
void ScoreManager::ResetDailyEndless() {
  GameSettings::SetPrefs("dailyEndless_deaths", std::int32_t{0});
  GameSettings::SetPrefs("dailyEndless_dist", 0.0f);
  GameSettings::SetPrefs("dailyEndless_played", false);
}

void ScoreManager::SetMinBounceLevelComplete(std::string_view levelID) {
  SetTrue(Key("minBounce_done_", levelID));
}
bool ScoreManager::IsMinBounceLevelComplete(std::string_view levelID) {
  return GetBool(Key("minBounce_done_", levelID));
}
bool ScoreManager::IsMinBounceLevelPlayed(std::string_view levelID) {
  return GetBool(Key("minBounce_played_", levelID));
}
void ScoreManager::SetMinBounceLevelPlayed(std::string_view levelID) {
  SetTrue(Key("minBounce_played_", levelID));
}
int ScoreManager::GetDeathsForMinBounceLevel(std::string_view levelID) {
  return levelID.empty() ? 0 : GetInt(Key("minBounce_deaths_", levelID));
}
void ScoreManager::IncrementDeathsForMinBounceLevel(std::string_view levelID) {
  if (!levelID.empty()) Increment(Key("minBounce_deaths_", levelID));
}
int ScoreManager::GetMinBouncesBest(std::string_view levelID) {
  return levelID.empty() ? kNoMinBounceBest
                         : GetInt(Key("minBounce_best_", levelID), kNoMinBounceBest);
}
bool ScoreManager::SetMinBounceBest(std::string_view levelID, int value) {
  if (levelID.empty()) return false;
  std::string key = Key("minBounce_best_", levelID);
  int stored = GetInt(key, kNoMinBounceBest);
  // Fewer bounces are better. The "none" value has to be caught before the minimum, or -1 would
  // win against every real result: with none stored 12 is kept, then 15 gives false and 9 becomes
  // the best.
  int best = stored == kNoMinBounceBest ? value : std::min(stored, value);
  GameSettings::SetPrefs(key, std::int32_t{best});
  return best == value;
}
int ScoreManager::GetTotalCompletedMinBounceLevels() {
  int done = 0;
  for (const auto& level : Data::MinimumBounceLevels()) {
    done += IsMinBounceLevelComplete(level.id) ? 1 : 0;
  }
  return done;
}

// Reader and setter must spell this key alike, and any change to it would leave bests already
// stored unread.
int ScoreManager::GetBestSurvivalScore() { return GetInt("survial_best"); }
bool ScoreManager::SetSurvivalBest(int score) {
  return KeepLarger("survial_best", std::int32_t{score}, std::int32_t{0});
}
bool ScoreManager::IsSurvivalPlayed() { return GetBool("survival_played"); }
void ScoreManager::SetSurvivalPlayed() { SetTrue("survival_played"); }
int ScoreManager::GetDeathsForSurvival() { return GetInt("survival_deaths"); }
void ScoreManager::IncrementDeathsForSurvival() { Increment("survival_deaths"); }
