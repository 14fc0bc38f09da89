// The customise screen, opened from home and from the game-end screen: a tile for
// every ball character and every colour theme in two sideways lists, the progress of
// the coin total toward the next unlock point, and the points on hand. The chosen
// ball bounces into view on a preview; a chosen theme recolours the game at once.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "ui/framework/ui_screen_base.h"

namespace engine {
class GameObject;
class MeshRenderer;
namespace ui {
class Button;
class Image;
class RectTransform;
class ScrollRect;
}  // namespace ui
}  // namespace engine
class Ball;
class CustomiseButton;
class CustomisePreviewBall;
class DCharacter;
class DTheme;
class UIText;

class CustomiseScreen : public UIScreenBase {
 public:
  static constexpr int kOuterWallQueue = 10;
  static constexpr float kWatchCoinsPollSeconds = 15;
  static constexpr float kArrowNudge = 5;    // canvas units
  static constexpr float kArrowSpeed = 500;  // canvas units a second
  static constexpr float kFillRate = 2;      // lerp rate per UI second
  static constexpr int kDebugCoins = 10;

  static CustomiseScreen* Instance();

  engine::Handle<engine::ui::Button> earnCoins;
  engine::Handle<UIText> coinsAmount;
  engine::Handle<engine::MeshRenderer> outerWall;
  float canWatchCoinsRefresh = 0;
  // Builds a tile (holding a CustomiseButton) and a preview-ball controller.
  engine::Template customiseButtonTemplate;
  engine::Template previewBallControllerTemplate;
  float tileStep = 0;  // canvas units between the centres of neighbouring tiles
  engine::Handle<engine::ui::RectTransform> characterButtonContainer;
  engine::Handle<engine::ui::ScrollRect> characterScroller;
  std::vector<engine::Handle<CustomiseButton>> characterButtons;
  engine::Handle<Ball> selectedBall;
  engine::Handle<engine::ui::RectTransform> themeButtonContainer;
  engine::Handle<engine::ui::ScrollRect> themeScroller;
  std::vector<engine::Handle<CustomiseButton>> themeButtons;
  engine::Handle<engine::GameObject> unlockProgressContainer;
  engine::Handle<engine::ui::Image> nextUnlockFillBar;
  engine::Handle<UIText> nextUnlockCounter;
  engine::Handle<engine::GameObject> lockImage;
  engine::Handle<engine::GameObject> unlockPointsRoot;
  engine::Handle<UIText> unlockPointsCount;
  std::array<engine::Handle<CustomisePreviewBall>, 2> previewBalls;
  int currentBall = -1;
  int prevBall = -2;
  bool selectedTheme = false;
  bool rewardVideoWatched = false;
  bool isUpdatingCoinCounter = false;
  float unlockProgress = 0;

  UIMenus GetBackScreen() override { return UIMenus::Home; }

  bool CanChangeCharacter() const;
  void SetCharacter(const DCharacter& character);
  void SetTheme(const DTheme& theme);
  void RefreshButtons();
  void RefreshCharacterDisplay();
  void RefreshThemeDisplay();
  void OnPressCharactersArrow(int direction);
  void OnPressThemesArrow(int direction);
  void OnClickEarnCoins();
  void OnRewardVideoOpen(bool open);
  engine::Routine RecheckInstalledApps();
  void Debug_GiveCoin();

 protected:
  void Awake() override;
  void Init() override;
  void ScreenOpening() override;
  void ScreenClosing() override;
  void ScreenClosed() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void CheckAllUnlocked();
  void UpdateCoinCounter();
  void UpdateUnlockPoints();
  void MakeTiles();
  void MakePreviewBalls();
  void ShowNextBall();
};
