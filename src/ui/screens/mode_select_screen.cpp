/*
 * Opening the screen reads the count of finished levels once, and the tiles, the locks and the
 * click handlers all work from that stored number. The daily tiles are filled by
 * UpdateDailyDetails, which runs both as the server request's completion and directly on opening.
 * A click on a mode checks its threshold where it has one, asks the loader for a level and
 * switches to the game screen only if a level came back.
 */
#include "ui/screens/mode_select_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/sheet_daily_challenges.h"
#include "content/sheet_minimum_bounce_levels.h"
#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "core/string_helpers.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "gameplay/level/level_common.h"
#include "gameplay/track/procedural_level.h"
#include "services/games/d_leaderboard.h"
#include "services/games/sheet_leaderboards.h"
#include "services/server/korv_ad_server.h"
#include "text/language_host.h"
#include "text/translation.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/screens/game_screen_figures.h"

namespace {

constexpr float kTransition = 2;
constexpr float kDistanceScale = 10;  // a piece reads as ten on screen

void SetText(const ModeSelectScreen::TextRef& text, const std::string& value) {
  if (engine::ui::Text* label = text.Get()) label->SetText(value);
}

void Show(const ModeSelectScreen::ObjectRef& object, bool shown) {
  if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

// Opens the game screen over a level just loaded; when the loader could make none, it
// has written why and the menu stays.
void PlayIfLoaded(const LevelCommon* level) {
  if (level) UIScreenManager::SwitchScreen(UIMenus::Game, kTransition);
}

std::string Progress(int done, int of) { return std::to_string(done) + "/" + std::to_string(of); }

std::string DistanceText(float pieces) {
  // The floor comes after the scaling, so 12.37 pieces read as 123 and not 120.
  return figures::Grouped(figures::Rounded(std::floor(pieces * kDistanceScale)));
}

// The copy row named by a difficulty, in the current language, upper-cased.
std::string DifficultyName(const DataTypes::DailyChallenges& row) {
  // A row whose copy is not found gives an empty string, which blanks the label instead of leaving
  // the last text in it.
  const DTranslation* copy = FindCopyRow(row.displayCopy);
  return copy ? DeviceUpperCase(copy->copy()) : std::string();
}

void ShowBoard(const std::string& id, bool daily) {
  // An id with no matching row opens nothing.
  if (const DLeaderboard* board = Data::Leaderboards().Item(id)) board->ShowLeaderboard(daily);
}

}  // namespace

void ModeSelectScreen::Init() {
  UIScreenBase::Init();
  if (engine::GameObject* info = dailyInfoContainer.Get()) GetWorld().Destroy(*info);
}

void ModeSelectScreen::ScreenOpening() {
  UIScreenBase::ScreenOpening();
  // Both counts must be read before FillFixedTiles and ShowLockState, which use the stored values
  // and do not ask again.
  levelsComplete = ScoreManager::GetTotalCompletedSetLevels();
  perfectLevels = ScoreManager::GetPerfectLevelCount();
  // The server's data is switched off in this edition: the request reports
  // failure at once, which leaves the tiles as they are.
  engine::Handle<ModeSelectScreen> self(this);
  // The completion captures a handle and not the raw pointer, so an answer that arrives after the
  // screen is gone finds null and is dropped.
  KorvAdServer::GetDataFromServer(
      [self](bool success) {
        if (ModeSelectScreen* live = self.Get()) live->UpdateDailyDetails(success);
      },
      false);
  FillFixedTiles();
  ShowLockState();
  // Called with true whatever the request reports, so the daily tiles are filled on every opening.
  UpdateDailyDetails(true);
}

void ModeSelectScreen::FillFixedTiles() {
  SetText(levelsCompleteText,
          std::to_string(levelsComplete) + "/" + figures::Grouped(Data::SetLevels().Length()));
  SetText(levelPerfectText, std::to_string(perfectLevels));
  SetText(marathonLockedText, Progress(levelsComplete, GameSettings::LevelsToUnlockMarathon()));
  SetText(dailyLockedText, Progress(levelsComplete, GameSettings::LevelsToUnlockDaily()));
  SetText(dailyEndlessLockedText,
          Progress(levelsComplete, GameSettings::LevelsToUnlockDailyEndless()));
  SetText(minimalLockedText, Progress(levelsComplete, GameSettings::LevelsToUnlockMinimal()));
  SetText(minBounceLevelsText, Progress(ScoreManager::GetTotalCompletedMinBounceLevels(),
                                        Data::MinimumBounceLevels().Length()));
  SetText(survivalBestText, std::to_string(ScoreManager::GetBestSurvivalScore()));
  // A negative record is shown as 0.
  SetText(marathonDistanceText,
          DistanceText(std::max(0.0f, ScoreManager::GetDistanceForMarathon())));
}

void ModeSelectScreen::ShowLockState() {
  // The rows hold references to this screen's handles, which is fine for a table that lives only
  // during the call. A further mode with a threshold needs a row here, its progress text in
  // FillFixedTiles and the same test in its click handler.
  struct Lockable {
    const ObjectRef& open;
    const ObjectRef& locked;
    int threshold;
  };
  const Lockable modes[] = {
      {marathonUnocked, marathonLocked, GameSettings::LevelsToUnlockMarathon()},
      {dailyUnocked, dailyLocked, GameSettings::LevelsToUnlockDaily()},
      {dailyEndlessUnocked, dailyEndlessLocked, GameSettings::LevelsToUnlockDailyEndless()},
      {minimalUnlocked, minimalLocked, GameSettings::LevelsToUnlockMinimal()},
  };
  for (const Lockable& mode : modes) {
    // Reaching the threshold exactly opens the mode: with 20 needed, 19 keeps it locked and 20
    // opens it.
    bool open = levelsComplete >= mode.threshold;
    Show(mode.open, open);
    Show(mode.locked, !open);
  }
}

void ModeSelectScreen::UpdateDailyDetails(bool success) {
  if (!success) return;
  SetText(dailyDifficultyText, DifficultyName(ProceduralLevel::GetDailyChallengeDifficulty()));
  bool dailyPlayed = ScoreManager::IsDailyPlayed();
  // The two containers are set from opposite values, so one replaces the other on the tile. The
  // record's text is written only in the played case, as its container is hidden otherwise.
  Show(newChallengeContainer, !dailyPlayed);
  Show(bestChallengeTimeContainer, dailyPlayed);
  if (dailyPlayed) {
    float time = ScoreManager::GetTimeForDaily();
    // A day that counts as played but has a time of exactly 0 shows dashes in place of a time.
    SetText(dailyTimeText, time == 0 ? std::string("---") : StringHelpers::FormatTimeMMSSms(time));
  }
  SetText(dailyEndlessDifficultyText, DifficultyName(ProceduralLevel::GetDailyEndlessDifficulty()));
  bool endlessPlayed = ScoreManager::IsDailyEndlessPlayed();
  Show(newEndlessContainer, !endlessPlayed);
  Show(bestEndlessScoreContainer, endlessPlayed);
  if (endlessPlayed) {
    SetText(dailyEndlessDistanceText, DistanceText(ScoreManager::GetDistanceForDailyEndless()));
  }
  // A locked daily tile stays pressable; its handler keeps it from starting.
  for (const auto* button : {&dailyChallengeButton, &dailyEndlessButton}) {
    if (engine::ui::Button* tile = button->Get()) tile->SetInteractable(true);
  }
}

void ModeSelectScreen::Update() {
  // Rewritten on each update, because the time left shrinks while the screen stays open.
  SetText(dailyTimeRemainingText,
          StringHelpers::FormatTimeHHMMSS(GameSettings::DailyTimeRemaining()));
}

void ModeSelectScreen::OnClickSetLevels() {
  UIScreenManager::SwitchScreen(UIMenus::LevelSelect, kTransition);
}

void ModeSelectScreen::InternalOnClickMarathon() {
  // The exact opposite of the test in ShowLockState, on the same stored count, so what the tile
  // shows and what a press does agree.
  if (levelsComplete < GameSettings::LevelsToUnlockMarathon()) return;
  PlayIfLoaded(LevelCommon::LoadMarathonMode());
}

void ModeSelectScreen::InternalOnClickDailyChallenge() {
  // The level count alone is not enough here: the server's data must have arrived too, so a tile
  // shown as open can still ignore a press.
  if (levelsComplete < GameSettings::LevelsToUnlockDaily() || !KorvAdServer::DataGotFromServer())
    return;
  PlayIfLoaded(LevelCommon::LoadDailyChallenge());
}

void ModeSelectScreen::OnClickDailyEndless() {
  if (levelsComplete < GameSettings::LevelsToUnlockDailyEndless() ||
      !KorvAdServer::DataGotFromServer())
    return;
  PlayIfLoaded(LevelCommon::LoadDailyEndless());
}

void ModeSelectScreen::InternalOnClickMinimumBounces() {
  if (levelsComplete < GameSettings::LevelsToUnlockMinimal()) return;
  // This mode goes on to a list of levels, so nothing is loaded yet and there is no loader result
  // to check.
  UIScreenManager::SwitchScreen(UIMenus::MinimumBounceLevelSelect, kTransition);
}

// Survival, switching and colour match have no threshold; only the loader's result decides whether
// the game screen opens.
void ModeSelectScreen::OnClickSurvival() { PlayIfLoaded(LevelCommon::LoadSurvivalMode()); }

void ModeSelectScreen::InternalOnClickSwitching() {
  PlayIfLoaded(LevelCommon::LoadSwitchingMode());
}

void ModeSelectScreen::OnClickColorMatch() { PlayIfLoaded(LevelCommon::LoadColorMatchMode()); }

void ModeSelectScreen::OnClickMarathonLeaderboard() {
  Data::Leaderboards().Marathon().ShowLeaderboard(false);
}

void ModeSelectScreen::OnClickDailyLeaderboard() {
  // The id joins a fixed prefix with the text for the day, so the day picks the board. The
  // marathon and survival boards are fixed rows and need no lookup by id.
  ShowBoard("DailyChallenge" + DLeaderboard::GetDayOfWeekForLeaderboard(), true);
}

void ModeSelectScreen::OnClickDailyEndlessLeaderboard() {
  ShowBoard("DailyEndless" + DLeaderboard::GetDayOfWeekForLeaderboard(), true);
}

void ModeSelectScreen::OnClickSurvivalLeaderboards() {
  Data::Leaderboards().Survival().ShowLeaderboard(false);
}
