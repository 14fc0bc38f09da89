// The game screen's opening, closing and back action, and the pause overlay's
// buttons. The in-run figures are in game_screen_hud.cpp, the banner in
// game_screen_banner.cpp.
#include "ui/screens/game_screen.h"

#include <fmt/format.h>
#include <cmath>

#include "content/sheet_links.h"
#include "core/data.h"
#include "core/score_manager.h"
#include "core/string_helpers.h"
#include "core/timers.h"
#include "engine/platform/trusted_clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/service_store.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "gameplay/level/level_common.h"
#include "services/analytics/d_analytics.h"
#include "services/analytics/sheet_analytics.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/screens/game_screen_services.h"
#include "ui/screens/pause_screen.h"
#include "ui/screens/unpause_timer.h"

namespace {

// Kept in the engine's service store and filled by Awake; until then the handle is empty and
// Instance() gives null, which callers must expect.
struct InstanceSlot {
  engine::Handle<GameScreen> screen;
};

bool IsDaily(GameType mode) {
  return mode == GameType::DailySetLevel || mode == GameType::DailyEndless;
}

std::string Today() {
  return StringHelpers::FormatTimeDDMMYY(engine::Services().Get<engine::TrustedClock>().NowLocal());
}

// Mode, level name, level number or date, distance: the dimensions of the run's rows.
DAnalytics::Dimensions RunDimensions(const LevelCommon& level) {
  const GameType mode = level.GetGameType();
  return {{2, std::string(GameTypeName(mode))},
          {3, level.LevelName()},
          {4, IsDaily(mode) ? Today() : std::to_string(level.LevelNum())},
          {5, fmt::format("{}", level.GetCurrentDistance())}};
}

}  // namespace

// Shared by this screen's back action and the game-end screen, so both lead to the same place for
// a mode. Daily and endless modes have no level list and fall to the mode selection.
UIMenus SelectionScreenOf(GameType mode) {
  switch (mode) {
    case GameType::SetLevel:
    case GameType::CommunitySetLevel:
      return UIMenus::LevelSelect;
    case GameType::MinimumBounces:
      return UIMenus::MinimumBounceLevelSelect;
    default:
      return UIMenus::ModeSelect;
  }
}

GameScreen* GameScreen::Instance() { return engine::Services().Get<InstanceSlot>().screen.Get(); }

void GameScreen::Awake() {
  UIScreenBase::Awake();
  engine::Services().Get<InstanceSlot>().screen = engine::Handle<GameScreen>(this);
}

void GameScreen::Init() {
  UIScreenBase::Init();
  logAnalytics = false;  // the screen logs its own start and restart rows
}

void GameScreen::LogScreenRow() const {
  LevelCommon* level = LevelCommon::CurrentLevel();
  if (!level) return;
  // The previous screen alone decides between the restart and the start row. A restart from the
  // pause overlay does not pass through here.
  const bool replay = UIScreenManager::LastMenu() == UIMenus::GameEnd;
  const auto& row =
      replay ? Data::Analytics().Screen_LevelRestart() : Data::Analytics().Screen_LevelStart();
  row.LogScreen(RunDimensions(*level));
}

void GameScreen::ScreenOpening() {
  LoadLeaderboardBestScore();
  LogScreenRow();
  UIScreenBase::ScreenOpening();

  // The screen object is reused, so whatever the last run left visible is reset before the level
  // is looked up: the record notice, the figures, the countdown and the pause overlay.
  if (newRecordCG) newRecordCG->SetAlpha(0);
  if (hudCanvasGroup) hudCanvasGroup->SetAlpha(0);
  fadingInHUD_ = false;
  if (unpauseTimer) unpauseTimer->Object().SetActive(false);
  if (pauseScreen) pauseScreen->ShowPauseScreen(false, true);
  totalDistance_ = kNotReadDistance;

  LevelCommon* level = LevelCommon::CurrentLevel();
  if (!level) return;
  // The level is restarted before SetUpForMode and ReplayRefresh, so the display is prepared for
  // the new run and not for the state the last one ended in.
  level->RestartLevel(UIScreenManager::LastMenu() != UIMenus::GameEnd, false);
  const GameScreenServices& services = GameScreenServices::Get();
  services.flushRecording();
  services.startRecording();
  TogglePreGameBanner(true, true);
  SetUpForMode();
  ReplayRefresh();
}

// What each mode shows during the run: the timer or the progress bar, and where
// the overlay's back-to-menu button leads.
void GameScreen::SetUpForMode() {
  // Dereferenced without a check: ScreenOpening has already returned when there is no current
  // level, and a new caller must make the same check first.
  LevelCommon& level = *LevelCommon::CurrentLevel();
  const GameType mode = level.GetGameType();
  // A level 100 long with the default subtraction of 0.35 gives the bar a length of 99.65.
  const float barLength = level.GetTotalDistance() - distanceSubtraction;
  bool toLevels = false;
  switch (mode) {
    case GameType::SetLevel:
      // Until the level has been completed once, the player sees the progress bar; from then on
      // the timer takes its place. The daily level follows the same rule with its own completion
      // flag.
      displaySetLevelTimer_ = ScoreManager::IsSetLevelComplete(level.LevelName());
      levelDistance_ = barLength;
      RefreshPickups();
      toLevels = true;
      break;
    case GameType::CommunitySetLevel:
      displaySetLevelTimer_ = false;
      levelDistance_ = barLength;
      RefreshPickups();
      toLevels = true;
      break;
    case GameType::DailySetLevel:
      displaySetLevelTimer_ = ScoreManager::IsDailyComplete();
      levelDistance_ = barLength;
      break;
    case GameType::MinimumBounces:
      displaySetLevelTimer_ = true;
      levelDistance_ = barLength;
      toLevels = true;
      break;
    // These modes leave levelDistance_ untouched; they turn the timer on, which hides the progress
    // bar below.
    default:
      displaySetLevelTimer_ = true;
      break;
  }
  if (modeSprite) modeSprite->SetActive(!toLevels);
  if (levelsSprite) levelsSprite->SetActive(toLevels);

  // Minimum-bounce runs show neither the timer text nor the bar, even though their timer flag is
  // on. For the other modes exactly one of the two is active.
  const bool minBounces = mode == GameType::MinimumBounces;
  if (scoreText) scoreText->Object().SetActive(!minBounces && displaySetLevelTimer_);
  if (progressBar) progressBar->SetActive(!minBounces && !displaySetLevelTimer_);
  // Modes in this list show a figure without a fraction, so the thousandths stay hidden although
  // the score text itself is on.
  const bool noThousandths = mode == GameType::Marathon || mode == GameType::DailyEndless ||
                             mode == GameType::Switching || minBounces;
  if (millisecondsText)
    millisecondsText->Object().SetActive(!noThousandths && displaySetLevelTimer_);
}

void GameScreen::ScreenClosed() {
  GameScreenServices::Get().pauseRecording();
  // The game-end screen reads its result from the current level, so the level is kept for that
  // screen alone.
  if (UIScreenManager::NextMenu() != UIMenus::GameEnd) LevelCommon::UnloadLevel();
  UIScreenBase::ScreenClosed();
}

// Returning None keeps the player on this screen. The first back press during a run only pauses
// it; a press once it is paused, with no countdown going, leaves for the selection screen.
UIMenus GameScreen::GetBackScreen() {
  LevelCommon* level = LevelCommon::CurrentLevel();
  if (!level) return UIMenus::None;
  // After the ball has died, while the figures are still visible, back is swallowed.
  if (hudCanvasGroup && hudCanvasGroup->Alpha() > 0 && level->didBallDie()) return UIMenus::None;
  // A countdown counts as running, so back during it pauses again instead of leaving.
  if (level->unpauseTimer() > 0 || !level->IsPaused()) {
    PauseButtonClicked();
    return UIMenus::None;
  }
  // Leaving from here bypasses the game-end screen, which otherwise adds the run to the totals, so
  // it is done now.
  ScoreManager::UpdateToTotalStats();
  // Leaving a paused run: the menus' buttons enter on the game clock, so it must run.
  Timers::SetGameTimeScale(1);
  return SelectionScreenOf(level->GetGameType());
}

void GameScreen::PauseButtonClicked() {
  LevelCommon* level = LevelCommon::CurrentLevel();
  // A dead ball ends the run, so a late tap on the button must not pause it or log a pause.
  if (!level || level->didBallDie()) return;
  level->PauseGame(true);
  ShowPauseScreen(true, false);
  Data::Analytics().Pause().LogEvent(0, GameTypeName(level->GetGameType()), {},
                                     fmt::format("{:03}", level->LevelNum()),
                                     RunDimensions(*level));
}

void GameScreen::OnPauseButtonDown() {
  if (LevelCommon* level = LevelCommon::CurrentLevel()) level->UITouched();
}

void GameScreen::ShowPauseScreen(bool paused, bool instant) {
  if (pauseScreen) pauseScreen->ShowPauseScreen(paused, instant);
  const GameScreenServices& services = GameScreenServices::Get();
  // Without a pause preview the recording is left alone here, both when pausing and when resuming.
  if (!services.hasPausePreview()) return;
  if (paused) {
    services.pauseRecording();
    services.playPausePreview();
    return;
  }
  LevelCommon* level = LevelCommon::CurrentLevel();
  // The preview also keeps playing until then. HideUnpauseTimer calls this method again, and once
  // the timer is at 0 that call starts the recording and stops the preview.
  if (level && level->unpauseTimer() > 0) return;  // recording resumes when the countdown ends
  services.startRecording();
  services.stopPausePreview();
}

bool GameScreen::isShowingPauseScreen() const { return pauseScreen && pauseScreen->IsActive(); }

// The level is told to resume before the overlay is hidden, because ShowPauseScreen reads the
// level's countdown to decide whether recording may start yet.
void GameScreen::ResumeClicked() {
  LevelCommon* level = LevelCommon::CurrentLevel();
  if (!level) return;
  if (level->FrozenUntilInput()) {
    level->PauseGame(false);  // the ball still waits for the first line
  } else {
    level->UnpauseWithPauseTimer();
  }
  ShowPauseScreen(false, false);
}

void GameScreen::SetUnpauseTimer(float f) {
  if (!unpauseTimer) return;
  // Called with each new countdown value; only the first call has to switch the object on.
  if (!unpauseTimer->Object().ActiveSelf()) unpauseTimer->Object().SetActive(true);
  unpauseTimer->UpdatePauseTimer(f);
}

void GameScreen::HideUnpauseTimer() {
  if (unpauseTimer) unpauseTimer->Object().SetActive(false);
  ShowPauseScreen(false, true);
}

void GameScreen::RestartClicked() {
  LevelCommon* level = LevelCommon::CurrentLevel();
  if (!level) return;
  level->RestartLevel(true, true);
  RefreshPickups();
  ReplayRefresh();
  ShowPauseScreen(false, false);
}

void GameScreen::OnClickHowToPlay() {
  // Restarting first closes the overlay and puts the level back at its start before the page is
  // opened.
  RestartClicked();
  GameScreenServices::Get().openExternalUrl(Data::Links().HowToPlay().url);
}

void GameScreen::ReturnToLevelSelectClicked() {
  if (LevelCommon* level = LevelCommon::CurrentLevel()) {
    const GameType mode = level->GetGameType();
    // Compares enum values, so which modes are logged depends on the order in which GameType
    // declares them. Moving a mode past DailyEndless, or adding one before it, changes what gets a
    // row.
    if (static_cast<int>(mode) <= static_cast<int>(GameType::DailyEndless)) {
      const auto share = static_cast<std::int64_t>(std::floor(level->GetCurrentDistancePercent()));
      // Level 7 gives "007" and a daily run gives the date; for the remaining modes the label
      // stays empty.
      std::string label;
      if (mode == GameType::SetLevel || mode == GameType::CommunitySetLevel) {
        label = fmt::format("{:03}", level->LevelNum());
      } else if (IsDaily(mode)) {
        label = Today();
      }
      Data::Analytics().Leave().LogEvent(share * 100, GameTypeName(mode), {}, label);
    }
  }
  SwitchBackScreen();
  // Repeated here because GetBackScreen returns before its own reset when there is no current
  // level, and the menus need the game clock running.
  Timers::SetGameTimeScale(1);
}
