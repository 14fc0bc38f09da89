// The display laid over a running level: before the first line a banner with the
// best score and the level's label; during the run the mode's figures (run time,
// distance, percentage, bounces), a progress bar, the pickup slots or coin
// counter and a death or bounces-left counter; and the pause button with its
// overlay and resume countdown. Opening it restarts the current level; closing it
// keeps the level for the game-end screen or unloads it. The level reaches it
// through `Instance()` for the first line, bounces, pickups and the countdown.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/handle.h"
#include "gameplay/level/game_type.h"
#include "ui/framework/ui_screen_base.h"

namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class PauseScreen;
class TweenableElement;
class UnpauseTimer;

// The selection screen that a run of this mode goes back to.
UIMenus SelectionScreenOf(GameType mode);

class GameScreen : public UIScreenBase {
 public:
  using ObjectHandle = engine::Handle<engine::GameObject>;
  using TextHandle = engine::Handle<engine::ui::Text>;

  static constexpr float kNotReadDistance = -99;  // `totalDistance` before the first frame
  static constexpr float kEndlessDistance = -1;
  static constexpr float kBannerFadeRate = 10;  // of the remaining alpha, per UI second
  static constexpr float kHudFadeRate = 5;      // per scaled second: stops while paused
  static constexpr float kProgressBarFloor = 0.01f;

  // The screen, once it has been made; never cleared.
  static GameScreen* Instance();

  // Scene fields: the in-run display.
  engine::Handle<engine::ui::CanvasGroup> hudCanvasGroup;
  ObjectHandle endlessHUDRoot, singleHUDRoot, minBounceHUDROot;
  engine::Handle<TweenableElement> pickupFlash;
  ObjectHandle deathCountContainer;
  TextHandle deathCounterEndless, deathCounterSingle;
  TextHandle scoreText, millisecondsText, pickupCountText;
  engine::Handle<engine::ui::CanvasGroup> newRecordCG;
  std::array<ObjectHandle, 3> unobtainedPickups, obtainedPickups;
  std::array<engine::Handle<TweenableElement>, 3> singlePickupFlashes;
  ObjectHandle progressBar;
  engine::Handle<engine::ui::Image> progressBarFill;
  ObjectHandle bounceCountContainer;
  TextHandle bounceCountDownText;
  // The pause overlay and the countdown.
  engine::Handle<PauseScreen> pauseScreen;
  engine::Handle<UnpauseTimer> unpauseTimer;
  // The overlay's back-to-menu button shows one of two pictures: to the modes, or
  // to a level list.
  ObjectHandle modeSprite, levelsSprite;
  // The pre-game banner.
  engine::Handle<engine::ui::CanvasGroup> preGameCanvasGroup;
  ObjectHandle normalContentRoot, reviveContentRoot;
  TextHandle yourBestScoreText, yourBestTimeText, yourBestTimeMSText;
  ObjectHandle dailyTimeRemainingObject;
  TextHandle dailyTimeRemainingTitle, dailyTimeRemainingText;
  ObjectHandle bestScoreContainer;
  TextHandle bestScoreTitle, bestScoreText, bestScorePlayerText;
  float distanceSubtraction = 0.35f;  // pieces taken off the level's length for the bar

  // What the level calls.
  void OnGameStart();
  void OnLineBounce();
  void PickupCollected(bool got1, bool got2, bool got3);
  void PickupCollected();
  void ShowPauseScreen(bool paused, bool instant);
  void SetUnpauseTimer(float f);
  void HideUnpauseTimer();
  bool isShowingPauseScreen() const;

  // Buttons.
  void PauseButtonClicked();
  void OnPauseButtonDown();
  void ResumeClicked();
  void RestartClicked();
  void ReturnToLevelSelectClicked();
  void OnClickHowToPlay();

  void RefreshPickups();
  void ReplayRefresh();
  void TogglePreGameBanner(bool visible, bool instant);
  void LoadLeaderboardBestScore();
  void OnGotLeaderboardBestScore(const std::string& name, std::int64_t score);
  void UpdateTopScoreTime(const std::string& name, float seconds);
  void UpdateTopScoreDistance(const std::string& name, std::int64_t score);

  bool DisplaySetLevelTimer() const { return displaySetLevelTimer_; }
  float PreGameBannerTargetAlpha() const { return preGameBannerTargetAlpha_; }

  UIMenus GetBackScreen() override;

 protected:
  void Awake() override;
  void Init() override;
  void Update() override;
  void ScreenOpening() override;
  void ScreenClosed() override;

 private:
  void LogScreenRow() const;
  void SetUpForMode();
  void ShowBestScore();
  void ShowLevelLabel();
  void UpdateFigures();

  bool fadingInHUD_ = false;
  float distance_ = 0;
  float totalDistance_ = kNotReadDistance;
  float levelDistance_ = -1;
  float preGameBannerTargetAlpha_ = 1;
  bool gotPickup_[3] = {false, false, false};
  bool displaySetLevelTimer_ = false;
};
