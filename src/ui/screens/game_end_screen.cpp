// The game-end screen's opening and its buttons. The two result layouts are in
// game_end_screen_layout.cpp.
#include "ui/screens/game_end_screen.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "content/sheet_minimum_bounce_levels.h"
#include "core/data.h"
#include "core/score_manager.h"
#include "core/string_helpers.h"
#include "engine/platform/trusted_clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/service_store.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "gameplay/level/level_common.h"
#include "services/analytics/d_analytics.h"
#include "services/analytics/sheet_analytics.h"
#include "services/games/d_leaderboard.h"
#include "services/games/sheet_leaderboards.h"
#include "services/publisher/mumbril.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/screens/diamond_to_crown_anim.h"
#include "ui/screens/game_screen.h"
#include "ui/screens/game_screen_services.h"
#include "ui/screens/level_select_screen_last_played.h"
#include "ui/screens/rate_us_popup.h"
#include "ui/widgets/tweenable_element.h"

namespace {

constexpr float kTransitionTimer = 2;
constexpr float kLeastPostedDistance = 1.0f;  // a run must go further than this to post it
constexpr float kLongestPostedDistance = 1e9f;

// Decides which layout and button logic ScreenOpening uses. DailySetLevel is left out on purpose
// of the code below: it takes the endless layout, which has its own case to show that mode's time.
bool IsSingleLevel(GameType mode) {
  return mode == GameType::SetLevel || mode == GameType::CommunitySetLevel ||
         mode == GameType::MinimumBounces;
}

}  // namespace

// The two pictures exclude each other, so both are set on each call; setting one alone could leave
// the picture of an earlier run showing beside it.
void GameEndScreen::ShowBackPicture(bool toLevels) {
  if (menuSprite) menuSprite->SetActive(!toLevels);
  if (levelsSprite) levelsSprite->SetActive(toLevels);
}

void GameEndScreen::Init() {
  UIScreenBase::Init();
  logAnalytics = false;  // the screen logs the run's result row itself
}

UIMenus GameEndScreen::GetBackScreen() { return SelectionScreenOf(LevelCommon::CurrentGameType()); }

// Builds the whole result from the level that the game screen left loaded for this purpose. With
// no current level it stops after the base opening and the advert reset, so the layouts, the
// tracker post and the result row are skipped.
void GameEndScreen::ScreenOpening() {
  UIScreenBase::ScreenOpening();
  advertPending_ = false;
  LevelCommon* level = LevelCommon::CurrentLevel();
  if (!level) return;
  PlayCrownIfEarned(*level);
  CheckShouldShowRatePopup(*level);

  const GameType mode = level->GetGameType();
  if (!IsSingleLevel(mode)) {
    ShowBackPicture(false);
    if (standardButtons) standardButtons->SetActive(true);
    if (setLevelButtons) setLevelButtons->SetActive(false);
    SetEndlessHUD(*level);
  } else {
    ShowBackPicture(true);
    // A death offers the standard buttons, a win the set-level buttons with next level or return.
    // The next-level choice is worked out only for a win, because only then is its button group
    // shown.
    const bool died = level->didBallDie();
    if (!died) SetupSetLevelButtons(*level);
    if (standardButtons) standardButtons->SetActive(died);
    if (setLevelButtons) setLevelButtons->SetActive(!died);
    SetSingleHUD(*level);
  }

  SendGlobalStatsToServer();
  ScoreManager::UpdateToTotalStats();
  if (levelNameText) levelNameText->SetText("");
  const GameScreenServices& services = GameScreenServices::Get();
  // Recording is paused before the preview is played, and both are done through the same service
  // hooks that ScreenClosed uses to stop the preview.
  services.pauseRecording();
  if (services.hasEndPreview()) services.playEndPreview();
  LogResult(*level);
}

// The count of three is the level's stored record, while the win and the coin count belong to this
// run. With two pickups on record, a winning run that brings the third makes the count 3 with at
// least 1 coin, and the crown plays. A later win that picks up nothing has 0 coins, so the crown
// is not played again for it.
bool GameEndScreen::PlayCrownIfEarned(const LevelCommon& level) {
  const GameType mode = level.GetGameType();
  const bool earned = (mode == GameType::SetLevel || mode == GameType::CommunitySetLevel) &&
                      ScoreManager::GetCollectedCountForSetLevel(level.LevelName()) == 3 &&
                      level.didWinLevel() && ScoreManager::CurrentCoins() >= 1;
  if (!earned) {
    if (crownAnim) crownAnim->Object().SetActive(false);
    return false;
  }
  // The content turns invisible while the crown plays; UnHideScreen brings it back, and
  // ScreenClosed does so if the screen is left early.
  if (containerCG) containerCG->SetAlpha(0);
  if (crownAnim) crownAnim->PlayAnim();
  return true;
}

// Keeps no memory of earlier prompts: once the perfect-level count reaches the threshold, each
// SetLevel result asks again, won or lost, and it is left to RateUsPopup whether anything appears.
// In Marathon only a new best asks.
bool GameEndScreen::CheckShouldShowRatePopup(const LevelCommon& level) {
  if (level.GetGameType() == GameType::SetLevel &&
      ScoreManager::GetPerfectLevelCount() >= kCrownsForReviewPrompt) {
    engine::LogInfo("Earned 5 crowns, show popup");
    return RateUsPopup::TryShowRateUsPopup();
  }
  if (level.GetGameType() == GameType::Marathon && level.isNewBestTime()) {
    engine::LogInfo("BEAT BEST DISTANCE ON ENDLESS");
    return RateUsPopup::TryShowRateUsPopup();
  }
  return false;
}

void GameEndScreen::SendGlobalStatsToServer() {
  const auto& send = GameScreenServices::Get().sendTrackerData;
  // Sent after a win too: the tracker reads it as runs played.
  send("TotalDeaths", 1);
  // Counters at zero are not sent. The distance uses the figure since the last restart, unlike the
  // result row, which logs the current distance.
  if (ScoreManager::CurrentBounces() >= 1) send("TotalBounces", ScoreManager::CurrentBounces());
  const float sinceRestart = ScoreManager::DistanceSinceRestart();
  // The limit itself is excluded and the fraction is dropped: 1.0 posts nothing, 1.5 posts 1 and
  // 57.8 posts 57.
  if (sinceRestart > kLeastPostedDistance) {
    // Far past what the tracker takes already; the cap only keeps the conversion defined.
    send("TotalDistance",
         static_cast<std::int64_t>(std::min(std::floor(sinceRestart), kLongestPostedDistance)));
  }
  if (ScoreManager::CurrentCoins() >= 1) send("TotalPickups", ScoreManager::CurrentCoins());
}

void GameEndScreen::LogResult(const LevelCommon& level) {
  const GameType mode = level.GetGameType();
  const bool daily = mode == GameType::DailySetLevel || mode == GameType::DailyEndless;
  // Slot 4 changes meaning with the mode: daily runs put the local date from the trusted clock
  // there, other runs the level number. RunDimensions in the game screen fills the same slots, so
  // a change to one needs the other to keep the rows comparable.
  const DAnalytics::Dimensions dimensions = {
      {2, std::string(GameTypeName(mode))},
      {3, level.LevelName()},
      {4, daily ? StringHelpers::FormatTimeDDMMYY(
                      engine::Services().Get<engine::TrustedClock>().NowLocal())
                : std::to_string(level.LevelNum())},
      {5, fmt::format("{}", ScoreManager::CurrentDistance())}};
  const auto& row = level.didWinLevel() ? Data::Analytics().Screen_LevelComplete()
                                        : Data::Analytics().Screen_LevelFail();
  row.LogScreen(dimensions);
}

void GameEndScreen::ScreenClosing() {
  advertPending_ = false;  // an advert that ends after the screen has gone starts nothing
  // Replay and next level both go to the game screen, which restarts whatever level is current, so
  // the level must survive that switch. Every other destination drops it here.
  if (UIScreenManager::NextMenu() != UIMenus::Game) LevelCommon::UnloadLevel();
  UIScreenBase::ScreenClosing();
}

void GameEndScreen::ScreenClosed() {
  GameScreenServices::Get().stopEndPreview();
  // A crown left before its clip ended never hands the content back itself, so closing
  // ends it: the next opening starts whole, and hides the content again only for a crown.
  if (crownAnim) crownAnim->Object().SetActive(false);
  // The tween is stopped before the alpha is set, or a tween still running could overwrite the
  // full alpha afterwards.
  if (containerTweener) containerTweener->StopTween();
  if (containerCG) containerCG->SetAlpha(1);
  UIScreenBase::ScreenClosed();
}

void GameEndScreen::UnHideScreen() {
  if (containerTweener) containerTweener->BeginTween(false);
}

void GameEndScreen::OnClickHome() {
  UIScreenManager::SwitchScreen(UIMenus::Home, kTransitionTimer);
}

void GameEndScreen::OnClickCustomise() {
  UIScreenManager::SwitchScreen(UIMenus::Customise, kTransitionTimer);
}

void GameEndScreen::OnClickBackToLevels() { SwitchBackScreen(); }

// Holds the screen through a handle, since the advert may end after the screen is gone. The flag
// does two jobs: it blocks further taps while the advert is pending, and it tells the completion
// whether the screen is still waiting, because ScreenClosing clears it.
void GameEndScreen::ShowAdThen(const char* tag, void (GameEndScreen::*then)()) {
  if (advertPending_) return;  // a second tap would ask for a second advert
  advertPending_ = true;
  engine::Handle<GameEndScreen> self(this);
  Mumbril::ShowAd(tag, [self, then] {
    if (!self || !self->advertPending_) return;
    // Cleared before the action runs, because GoToNextLevel can return without leaving the screen;
    // the buttons must then accept another tap.
    self->advertPending_ = false;
    (self.Get()->*then)();
  });
}

void GameEndScreen::OnClickReplay() { ShowAdThen(kReplayAdTag, &GameEndScreen::Replay); }

void GameEndScreen::OnClickNextLevel() {
  ShowAdThen(kNextLevelAdTag, &GameEndScreen::GoToNextLevel);
}

void GameEndScreen::Replay() { UIScreenManager::SwitchScreen(UIMenus::Game, kTransitionTimer); }

// Relies on canGoToNextLevel_ as SetupSetLevelButtons left it. When there is no next level or no
// current one, the button acts as a return to the selection screen.
void GameEndScreen::GoToNextLevel() {
  LevelCommon* level = LevelCommon::CurrentLevel();
  if (!canGoToNextLevel_ || !level) {
    SwitchBackScreen();
    return;
  }
  const GameType mode = level->GetGameType();
  // Taken before loading, since the load replaces the current level: from number 4 it asks for 5.
  const int next = level->LevelNum() + 1;
  // The next level is loaded before the switch, so a level that can't be made leaves
  // this screen standing rather than opening an empty game screen.
  if (mode == GameType::MinimumBounces) {
    if (!LevelCommon::LoadMinBounceSetLevel(next)) return;
  } else {
    if (!LevelCommon::LoadSetLevel(next)) return;
    // The last-played position moves only after the load succeeded, so a failed load leaves it on
    // the level just played. Minimum-bounce levels do not touch it.
    LastPlayedLevel::SetPosition(LastPlayedLevel::Position() + 1);
  }
  UIScreenManager::SwitchScreen(UIMenus::Game, kTransitionTimer);
}

void GameEndScreen::OnClickLeaderboards() {
  LevelCommon* level = LevelCommon::CurrentLevel();
  if (!level) return;
  auto& boards = Data::Leaderboards();
  const DLeaderboard* row = nullptr;
  bool daily = false;
  switch (level->GetGameType()) {
    case GameType::SetLevel:
      row = &boards.Crowns();
      break;
    case GameType::CommunitySetLevel:
      // Level numbers start at 0 and board names at 01, so level 0 opens Community_Time_01 and
      // level 11 opens Community_Time_12.
      row = boards.Item(fmt::format("Community_Time_{:02}", level->LevelNum() + 1));
      break;
    case GameType::Marathon:
      row = &boards.Marathon();
      break;
    case GameType::DailySetLevel:
      // Daily boards are kept per weekday, so the name is put together at the moment of the tap,
      // and the daily flag is passed on when the board is shown.
      row = boards.Item("DailyChallenge" + DLeaderboard::GetDayOfWeekForLeaderboard());
      daily = true;
      break;
    case GameType::DailyEndless:
      row = boards.Item("DailyEndless" + DLeaderboard::GetDayOfWeekForLeaderboard());
      daily = true;
      break;
    case GameType::Switching:
      row = &boards.Survival();
      break;
    // Modes without a case, such as MinimumBounces, leave the row null and the button does
    // nothing. A named lookup that yields null ends the same way.
    default:
      break;
  }
  if (row) row->ShowLeaderboard(daily);
}
