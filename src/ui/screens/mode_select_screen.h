// The screen that starts every mode: the hand-made sets and the community
// levels (through the level-select screen), the minimum-bounce list, the
// marathon, the two daily runs and the arenas. Each tile shows the player's
// record for its mode; the marathon, the dailies and the minimum-bounce mode
// open after enough finished hand-made levels. The daily tiles show the day's
// difficulty, whether the day was played, its record, and the time left until
// the next day.
#pragma once

#include "engine/scene/handle.h"
#include "ui/framework/ui_screen_base.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

class ModeSelectScreen : public UIScreenBase {
 public:
  using TextRef = engine::Handle<engine::ui::Text>;
  using ObjectRef = engine::Handle<engine::GameObject>;

  // Parts of the tiles, set by the scene. The "Unocked" spelling is the game's
  // own.
  TextRef levelPerfectText, levelsCompleteText, marathonDistanceText;
  TextRef dailyTimeText, dailyDifficultyText;
  ObjectRef newChallengeContainer, bestChallengeTimeContainer;
  TextRef dailyEndlessDistanceText, dailyEndlessDifficultyText;
  ObjectRef newEndlessContainer, bestEndlessScoreContainer;
  ObjectRef marathonUnocked, marathonLocked;
  TextRef marathonLockedText;
  ObjectRef dailyUnocked, dailyLocked;
  TextRef dailyLockedText;
  ObjectRef dailyEndlessUnocked, dailyEndlessLocked;
  TextRef dailyEndlessLockedText;
  ObjectRef minimalUnlocked, minimalLocked;
  TextRef minimalLockedText;
  TextRef minBounceLevelsText, survivalBestText, dailyTimeRemainingText;
  engine::Handle<engine::ui::Button> dailyChallengeButton, dailyEndlessButton;
  ObjectRef dailyInfoContainer;  // the template's information panel, removed at once

  int levelsComplete = 0;
  int perfectLevels = 0;

  UIMenus GetBackScreen() override { return UIMenus::Home; }

  void UpdateDailyDetails(bool success);

  void OnClickSetLevels();
  void InternalOnClickMarathon();
  void InternalOnClickDailyChallenge();
  void OnClickDailyEndless();
  void InternalOnClickMinimumBounces();
  void OnClickSurvival();
  void InternalOnClickSwitching();
  void OnClickColorMatch();
  void OnClickMarathonLeaderboard();
  void OnClickDailyLeaderboard();
  void OnClickDailyEndlessLeaderboard();
  void OnClickSurvivalLeaderboards();

 protected:
  void Init() override;
  void ScreenOpening() override;
  void Update() override;

 private:
  void FillFixedTiles();
  void ShowLockState();
};
