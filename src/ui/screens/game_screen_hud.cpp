// The game screen during a run: the mode's figures each frame, the pickup slots
// and coin counter, the bounces left, and the layout that each mode shows.
#include <cmath>

#include "content/sheet_minimum_bounce_levels.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "core/string_helpers.h"
#include "core/timers.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameplay/arenas/switching_level.h"
#include "gameplay/level/level_common.h"
#include "ui/screens/game_screen.h"
#include "ui/screens/game_screen_figures.h"
#include "ui/widgets/tweenable_element.h"

namespace {

void SetActive(const GameScreen::ObjectHandle& object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(const GameScreen::TextHandle& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

// Moves by a share of the gap that is left, so repeated calls slow down near the target: from 1 to
// 0 with a factor of 0.25 gives 0.75, then 0.5625. The clamp makes a long frame land on the target
// instead of passing it.
float Approach(float from, float to, float factor) {
  const float t = factor < 0 ? 0 : (factor > 1 ? 1 : factor);
  return from + (to - from) * t;
}

// A level without a row counts as a target of 0, so its countdown starts at 0 and the first bounce
// hides it.
int BounceTarget(const LevelCommon& level) {
  const auto* row = Data::MinimumBounceLevels().Item(level.LevelName());
  return row ? row->bounceTarget : 0;
}

}  // namespace

void GameScreen::Update() {
  if (!LevelCommon::CurrentLevel()) return;
  UpdateFigures();
  const GameType mode = LevelCommon::CurrentLevel()->GetGameType();
  if (mode == GameType::DailySetLevel || mode == GameType::DailyEndless) {
    SetText(dailyTimeRemainingText,
            StringHelpers::FormatTimeHHMMSS(GameSettings::DailyTimeRemaining()));
  }
  // Works in both directions, towards whichever alpha TogglePreGameBanner last set.
  if (preGameCanvasGroup) {
    preGameCanvasGroup->SetAlpha(Approach(preGameCanvasGroup->Alpha(), preGameBannerTargetAlpha_,
                                          Timers::UIDT() * kBannerFadeRate));
  }
  // The flag is raised by OnGameStart and dropped when the banner shows again; it is not cleared
  // when the fade is done.
  if (fadingInHUD_ && hudCanvasGroup) {
    // Scaled time: the display holds its fade while the run is paused.
    const float scaled = static_cast<float>(engine::Time::Delta());
    hudCanvasGroup->SetAlpha(Approach(hudCanvasGroup->Alpha(), 1, scaled * kHudFadeRate));
  }
}

// Relies on Update having checked that there is a current level.
void GameScreen::UpdateFigures() {
  LevelCommon& level = *LevelCommon::CurrentLevel();
  switch (level.GetGameType()) {
    case GameType::Marathon:
    case GameType::DailyEndless:
      // The total is read from the level once and then kept; the marker value kNotReadDistance is
      // what makes it be read again.
      if (totalDistance_ == kNotReadDistance) totalDistance_ = level.GetTotalDistance();
      distance_ = level.GetCurrentDistance();
      // An endless run has no total to divide by, so it shows the distance itself. Otherwise 30 of
      // 120 gives 0.25 and shows as "25.0%".
      SetText(scoreText, totalDistance_ != kEndlessDistance
                             ? figures::Percent(distance_ / totalDistance_)
                             : figures::Distance(distance_));
      // Returning here keeps the set-level timer below from writing over the same score label.
      return;
    case GameType::Switching:
      SetText(scoreText, figures::Plain(SwitchingLevel::Bounces()));
      return;
    default:
      break;
  }
  if (displaySetLevelTimer_) {
    SetText(scoreText, StringHelpers::FormatTimeMMSS(ScoreManager::CurrentTime()));
    SetText(millisecondsText, StringHelpers::FormatTimeMS(ScoreManager::CurrentTime()));
  }
  if (progressBar && progressBar->ActiveSelf() && progressBarFill) {
    progressBarFill->SetFillAmount(ScoreManager::CurrentDistance() / levelDistance_ +
                                   kProgressBarFloor);
  }
}

// Only sets both fades going; Update carries them out over the next frames.
void GameScreen::OnGameStart() {
  TogglePreGameBanner(false, false);
  fadingInHUD_ = true;
}

void GameScreen::OnLineBounce() {
  LevelCommon* level = LevelCommon::CurrentLevel();
  if (!level || level->GetGameType() != GameType::MinimumBounces) return;
  // With a target of 5, three bounces leave 2 and the fifth shows 0. The sixth gives -1, which
  // hides the counter rather than showing a negative number.
  const int left = BounceTarget(*level) - ScoreManager::CurrentBounces();
  SetActive(bounceCountContainer, left >= 0);
  if (left >= 0) SetText(bounceCountDownText, figures::Plain(left));
}

void GameScreen::PickupCollected(bool got1, bool got2, bool got3) {
  const bool got[3] = {got1, got2, got3};
  for (int slot = 0; slot < 3; ++slot) {
    SetActive(unobtainedPickups[slot], !got[slot]);
    // gotPickup_ remembers what has been shown, so a slot flashes only on the call that first
    // reports it.
    if (got[slot] && !gotPickup_[slot]) {
      gotPickup_[slot] = true;
      if (singlePickupFlashes[slot]) singlePickupFlashes[slot]->BeginTween(false);
    }
    SetActive(obtainedPickups[slot], got[slot]);
  }
}

// In the levels with three pickup slots this redraws the slots from the saved state; in other
// modes it updates the coin count and flashes it.
void GameScreen::PickupCollected() {
  LevelCommon* level = LevelCommon::CurrentLevel();
  if (!level) return;
  const GameType mode = level->GetGameType();
  if (mode == GameType::SetLevel || mode == GameType::CommunitySetLevel) {
    RefreshPickups();
    return;
  }
  SetText(pickupCountText, figures::Plain(ScoreManager::CurrentCoins()));
  if (pickupFlash) pickupFlash->BeginTween(false);
}

// Overwrites gotPickup_ from the saved scores before passing it on, so slots collected earlier
// appear filled without a flash, and slots not collected are emptied again.
void GameScreen::RefreshPickups() {
  LevelCommon* level = LevelCommon::CurrentLevel();
  if (!level) return;
  for (int slot = 0; slot < 3; ++slot) {
    gotPickup_[slot] = ScoreManager::IsCollectedForSetLevel(level->LevelName(), slot);
  }
  PickupCollected(gotPickup_[0], gotPickup_[1], gotPickup_[2]);
}

// Exactly one of the three HUD roots ends up active: single for set and community levels, the
// bounce layout for MinimumBounces, and endless for the rest.
void GameScreen::ReplayRefresh() {
  LevelCommon* level = LevelCommon::CurrentLevel();
  if (!level) return;
  const GameType mode = level->GetGameType();
  const bool single = mode == GameType::SetLevel || mode == GameType::CommunitySetLevel;
  const bool minBounces = mode == GameType::MinimumBounces;
  SetActive(singleHUDRoot, single);
  SetActive(minBounceHUDROot, minBounces);
  SetActive(endlessHUDRoot, !single && !minBounces);
  if (single) {
    SetText(deathCounterSingle, figures::Plain(level->GetDeaths()));
    return;
  }
  // The single layout has returned before this line, so the container's state is left alone there.
  SetActive(deathCountContainer, mode != GameType::Switching);
  if (minBounces) {
    // Shows the full target, with no bounces taken off; OnLineBounce counts it down from there.
    SetText(bounceCountDownText, figures::Plain(BounceTarget(*level)));
  } else if (mode != GameType::Switching) {
    SetText(deathCounterEndless, figures::Plain(level->GetDeaths()));
  }
}
