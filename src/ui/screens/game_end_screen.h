// The screen after every run: the result in one of two layouts (one level: time,
// pickups, deaths; endless: the mode's figure and coins), the crown animation when
// the run won a level's crown, a review prompt when earned, the tracker post of
// the run's counters, the lifetime totals and the GIF of the run's last seconds.
// Replay and next level show the publisher's advert first and go on when it is over.
#pragma once

#include <array>
#include <string>

#include "engine/scene/handle.h"
#include "ui/framework/ui_screen_base.h"

namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine
class DiamondToCrownAnim;
class LevelCommon;
class TweenableElement;

class GameEndScreen : public UIScreenBase {
 public:
  using ObjectHandle = engine::Handle<engine::GameObject>;
  using TextHandle = engine::Handle<engine::ui::Text>;

  static constexpr const char* kReplayAdTag = "{mumbril:ad.restart}";
  static constexpr const char* kNextLevelAdTag = "{mumbril:ad.nextlevel}";
  static constexpr int kCrownsForReviewPrompt = 5;

  // Scene fields: the single-level layout.
  ObjectHandle singleLevelHUD;
  std::array<ObjectHandle, 3> unobtainedPickups, obtainedPickups;
  ObjectHandle crownImage, bounceTrophyImage;
  TextHandle deathCounter;
  ObjectHandle nextLevelSprite, returnToLevelsSprite;
  TextHandle scoreText, millisecondText;
  // The endless layout.
  ObjectHandle endlessHUD;
  TextHandle totalCoinsText, collectedCoinsText;
  ObjectHandle newBestObject, coinsCollectedObject;
  TextHandle levelNameText;
  // The two button groups, and the two pictures of the standard group's back
  // button: to the modes, or to a level list.
  ObjectHandle standardButtons, setLevelButtons;
  ObjectHandle menuSprite, levelsSprite;
  // The crown animation and the content it hides while it plays.
  engine::Handle<DiamondToCrownAnim> crownAnim;
  engine::Handle<engine::ui::CanvasGroup> containerCG;
  engine::Handle<TweenableElement> containerTweener;

  // Buttons.
  void OnClickHome();
  void OnClickCustomise();
  void OnClickBackToLevels();
  void OnClickReplay();
  void OnClickNextLevel();
  void OnClickLeaderboards();

  // The crown animation is over: the content tweens back in.
  void UnHideScreen();

  bool CanGoToNextLevel() const { return canGoToNextLevel_; }
  // An advert asked for by replay or next level has not finished yet.
  bool AdvertPending() const { return advertPending_; }

  UIMenus GetBackScreen() override;

 protected:
  void Init() override;
  void ScreenOpening() override;
  void ScreenClosing() override;
  void ScreenClosed() override;

 private:
  void ShowBackPicture(bool toLevels);
  bool PlayCrownIfEarned(const LevelCommon& level);
  bool CheckShouldShowRatePopup(const LevelCommon& level);
  void SetEndlessHUD(const LevelCommon& level);
  void SetSingleHUD(const LevelCommon& level);
  void SetupSetLevelButtons(const LevelCommon& level);
  void SendGlobalStatsToServer();
  void LogResult(const LevelCommon& level);
  void GoToNextLevel();
  // Shows the advert once; the completion runs `then` only while the screen waits
  // for that very advert.
  void ShowAdThen(const char* tag, void (GameEndScreen::*then)());
  void Replay();

  bool canGoToNextLevel_ = true;
  bool advertPending_ = false;
};
