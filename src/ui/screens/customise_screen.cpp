/*
 * Builds the tiles in Init, makes two preview controllers under the game camera at each opening,
 * and destroys them once closed. A tile's click comes back as SetCharacter or SetTheme, which
 * stores the choice and then runs RefreshButtons to bring tiles, counters and lock state up to
 * date. A character choice also swaps balls between the two controllers, while selectedTheme holds
 * that swap back. CanChangeCharacter makes tiles ignore clicks while the current ball is bouncing,
 * and Update eases the fill bar toward unlockProgress.
 */
#include "ui/screens/customise_screen.h"

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "content/d_character.h"
#include "content/d_theme.h"
#include "content/sheet_characters.h"
#include "content/sheet_themes.h"
#include "core/assets.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "core/timers.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/platform/trusted_clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/service_store.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_rect.h"
#include "gameplay/ball/ball.h"
#include "gameplay/camera/game_camera.h"
#include "services/analytics/sheet_analytics.h"
#include "ui/framework/footer_bar.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/screens/customise_button.h"
#include "ui/screens/customise_preview_ball.h"
#include "ui/widgets/ui_text.h"

namespace {

// Keeps the registered screen in the service store, where Instance looks it up.
struct CustomiseScreenSlot {
  engine::Handle<CustomiseScreen> screen;
};

engine::Handle<CustomiseScreen>& Registered() {
  return engine::Services().Get<CustomiseScreenSlot>().screen;
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

void RefreshFooter() {
  if (FooterBar::IsInstantiated()) FooterBar::Instance().RefreshCoinCount(false);
}

}  // namespace

// Null without services or a live registered screen, so callers have to check.
CustomiseScreen* CustomiseScreen::Instance() {
  return engine::HasServices() ? Registered().Get() : nullptr;
}

void CustomiseScreen::Awake() {
  // Registered ahead of the base call, so that whatever it reaches can already use Instance.
  Registered() = engine::Handle<CustomiseScreen>(this);
  UIScreenBase::Awake();
}

void CustomiseScreen::OnDestroy() {
  // Clears only its own entry: a newer screen may have registered since.
  if (Registered().Get() == this) Registered() = {};
}

void CustomiseScreen::Init() {
  UIScreenBase::Init();
  MakeTiles();
}

void CustomiseScreen::MakeTiles() {
  // Without a template both lists stay empty, and the refresh loops simply have nothing to visit.
  if (!customiseButtonTemplate.build) return;
  // Tiles stand in a row from the container's left edge, which grows to hold them.
  auto make = [&](engine::ui::RectTransform* container) -> CustomiseButton* {
    if (!container) return nullptr;
    // Counted before the new tile joins, so the first gets 0. With a tileStep of 100 the third
    // tile has index 2: its centre lies at 250 and the container becomes 300 wide.
    const auto index = static_cast<float>(container->Object().Children().size());
    engine::GameObject& tile =
        GetWorld().Instantiate(customiseButtonTemplate, &container->Object());
    tile.GetTransform().SetLocalScale(glm::vec2(1));
    if (auto* rect = tile.GetComponent<engine::ui::RectTransform>()) {
      rect->SetAnchoredPosition({(index + 0.5f) * tileStep, 0});
    }
    container->SetSizeDelta({(index + 1) * tileStep, container->SizeDelta().y});
    return tile.GetComponentInChildren<CustomiseButton>(true);
  };
  for (const DCharacter& character : Data::Characters()) {
    if (CustomiseButton* tile = make(characterButtonContainer.Get())) {
      // The size is read before the tile is appended, hence the + 1 to number names from 1.
      tile->Object().SetName(fmt::format("Character{}", characterButtons.size() + 1));
      tile->InitCharacter(character);
      characterButtons.emplace_back(tile);
    }
  }
  for (const DTheme& theme : Data::Themes()) {
    if (CustomiseButton* tile = make(themeButtonContainer.Get())) {
      tile->Object().SetName(fmt::format("Theme{}", themeButtons.size() + 1));
      tile->InitTheme(theme);
      themeButtons.emplace_back(tile);
    }
  }
}

bool CustomiseScreen::CanChangeCharacter() const {
  // Still -1 until the first ball is shown, and not a valid index.
  if (currentBall < 0) return true;
  CustomisePreviewBall* shown = previewBalls[static_cast<size_t>(currentBall)].Get();
  // An empty slot doesn't block a choice; only a bounce in progress does.
  return !shown || !shown->isAnimating;
}

void CustomiseScreen::ScreenOpening() {
  UIScreenBase::ScreenOpening();
  CheckAllUnlocked();
  GameCamera* gameCamera = GameCamera::Instance();
  if (engine::Camera* main = engine::Camera::Main(); main && gameCamera) {
    main->SetOrthographicSize(gameCamera->InitialSize());
  }
  // Cleared so that the RefreshButtons below brings in a ball even if the last choice was a theme.
  selectedTheme = false;
  canWatchCoinsRefresh = 0;
  if (auto* button = earnCoins.Get()) button->Object().SetActive(false);
  // The wall is taken from the camera's first child and kept; it is looked up again only when the
  // handle is empty.
  if (!outerWall && gameCamera) {
    const auto& children = gameCamera->Object().Children();
    if (!children.empty()) outerWall = children.front()->GetComponent<engine::MeshRenderer>();
  }
  if (auto* wall = outerWall.Get(); wall && wall->SharedMaterial()) {
    // The material is shared, so the change outlasts this screen until ScreenClosed puts the
    // default queue back.
    wall->SharedMaterial()->SetRenderQueue(kOuterWallQueue);
  }
  isUpdatingCoinCounter = true;
  // Emptied here so that the bar visibly fills up to the current progress.
  if (auto* bar = nextUnlockFillBar.Get()) bar->SetFillAmount(0);
  UpdateCoinCounter();
  UpdateUnlockPoints();
  // Has to precede RefreshButtons, because ShowNextBall needs a controller to put the ball on.
  MakePreviewBalls();
  RefreshButtons();
}

void CustomiseScreen::MakePreviewBalls() {
  GameCamera* gameCamera = GameCamera::Instance();
  if (!previewBallControllerTemplate.build || !gameCamera) return;
  for (size_t i = 0; i < previewBalls.size(); ++i) {
    engine::GameObject& made =
        GetWorld().Instantiate(previewBallControllerTemplate, &gameCamera->Object());
    made.SetName(fmt::format("PREVIEW BALL {}", i));
    made.GetTransform().SetLocalPosition(glm::vec3(0));
    previewBalls[i] =
        engine::Handle<CustomisePreviewBall>(made.GetComponent<CustomisePreviewBall>());
  }
}

void CustomiseScreen::ScreenClosing() {
  UIScreenBase::ScreenClosing();
  if (currentBall >= 0) {
    // Only the fade starts here; the controllers live on until ScreenClosed so that it can be
    // seen.
    if (auto* shown = previewBalls[static_cast<size_t>(currentBall)].Get()) shown->TransitionOut();
  }
}

void CustomiseScreen::ScreenClosed() {
  UIScreenBase::ScreenClosed();
  if (auto* wall = outerWall.Get(); wall && wall->SharedMaterial()) {
    wall->SharedMaterial()->SetRenderQueue(engine::Material::kDefaultQueue);
  }
  // A finished bounce leaves game time at 0, and the game would stay frozen after the screen has
  // gone.
  Timers::SetGameTimeScale(1);
  for (auto& controller : previewBalls) {
    if (auto* live = controller.Get()) GetWorld().Destroy(live->Object());
    // The slots are emptied but currentBall keeps its value, so the next opening carries on with
    // the other slot.
    controller = {};
  }
}

// Set selectedTheme before calling this: it decides whether the refresh also swaps the ball.
void CustomiseScreen::RefreshButtons() {
  RefreshCharacterDisplay();
  RefreshThemeDisplay();
  UpdateCoinCounter();
  UpdateUnlockPoints();
  CheckAllUnlocked();
}

void CustomiseScreen::RefreshCharacterDisplay() {
  const DCharacter& current = DCharacter::Current();
  for (auto& handle : characterButtons) {
    if (CustomiseButton* tile = handle.Get()) {
      tile->RefreshButton();
      // Rows are compared by address, the tile holding a pointer to its row in the sheet.
      tile->SetSelected(tile->character == &current);
    }
  }
  if (!selectedTheme) ShowNextBall();
}

// The previous character's ball leaves on one controller while the new one arrives on
// the other.
void CustomiseScreen::ShowNextBall() {
  // The last bounce stopped game time, which the arriving ball needs for its turning and tail
  // growth.
  Timers::SetGameTimeScale(1);
  if (currentBall >= 0) {
    if (auto* leaving = previewBalls[static_cast<size_t>(currentBall)].Get()) leaving->AnimateOut();
  }
  // The first call takes -1 to 0 and prevBall from -2 to -1, as the remainder keeps its sign; then
  // come 1 and 0, then 0 and 1. So prevBall names the slot used before.
  currentBall = (currentBall + 1) % 2;
  prevBall = (prevBall + 1) % 2;
  CustomisePreviewBall* arriving = previewBalls[static_cast<size_t>(currentBall)].Get();
  // From here on a failure leaves the new slot without a new ball, though the old ball is already
  // on its way out.
  if (!arriving || !Assets::IsInstantiated()) return;
  const engine::Template* blueprint = Assets::Instance().GetBallTemplate(DCharacter::Current());
  if (!blueprint) return;
  engine::GameObject& made = GetWorld().Instantiate(*blueprint, &arriving->Object());
  Ball* ball = made.GetComponent<Ball>();
  if (!ball) return;
  selectedBall = engine::Handle<Ball>(ball);
  // SetBall comes first, because AnimateIn clears the tail and sets the UI flag on the ball held
  // at that moment. It also destroys the ball that last left on this controller.
  arriving->SetBall(*ball);
  arriving->AnimateIn();
}

void CustomiseScreen::RefreshThemeDisplay() {
  const DTheme& current = DTheme::Current();
  for (auto& handle : themeButtons) {
    if (CustomiseButton* tile = handle.Get()) {
      tile->RefreshButton();
      tile->SetSelected(tile->theme == &current);
    }
  }
}

void CustomiseScreen::SetCharacter(const DCharacter& character) {
  selectedTheme = false;
  // Stored before the refresh, which reads the current character for both the mark and the ball's
  // template.
  DCharacter::SetCurrent(character);
  RefreshButtons();
  Data::Analytics().Customise_Character().LogEvent(1, {}, {}, character.id);
}

void CustomiseScreen::SetTheme(const DTheme& theme) {
  // Keeps the ball on show in place while the tiles refresh.
  selectedTheme = true;
  DTheme::SetCurrent(theme);
  DTheme::RefreshThemeItems();
  RefreshButtons();
  Data::Analytics().Customise_Theme().LogEvent(1, {}, {}, theme.id);
}

// At or beyond the last threshold there is no next point to fill toward: the counter
// shows the total alone and the bar stands full.
void CustomiseScreen::UpdateCoinCounter() {
  const int coins = GameSettings::CoinsCollected();
  const int next = GameSettings::NextUnlockAmount();
  const int previous = GameSettings::PreviousUnlockAmount();
  if (next < 0) {
    unlockProgress = 1;
    if (auto* counter = nextUnlockCounter.Get()) counter->SetText(fmt::format("{}", coins));
  } else {
    // With 130 coins between thresholds 100 and 150 this is 30 / 50 = 0.6. The casts come before
    // the division, which in integers would give 0.
    unlockProgress = static_cast<float>(coins - previous) / static_cast<float>(next - previous);
    if (auto* counter = nextUnlockCounter.Get()) {
      counter->SetText(fmt::format("{}/{}", coins, next));
    }
  }
  // Wakes the bar's easing in Update, which switches itself off on arrival.
  isUpdatingCoinCounter = true;
}

void CustomiseScreen::UpdateUnlockPoints() {
  const int points = GameSettings::UnlockPoints();
  Show(unlockPointsRoot, points > 0);
  // The lock and the points display are never both asked to show; at zero the old count text
  // stays, hidden with its root.
  Show(lockImage, points <= 0);
  if (points > 0) {
    if (auto* count = unlockPointsCount.Get()) count->SetText(fmt::format("{}", points));
  }
}

void CustomiseScreen::CheckAllUnlocked() {
  bool anyLocked = false;
  for (const DCharacter& character : Data::Characters()) {
    // A locked character with a specialUnlockName doesn't count, so it can't keep the progress
    // display up by itself.
    if (character.specialUnlockName.empty() && !GameSettings::CheckCharacterUnlocked(&character)) {
      anyLocked = true;
    }
  }
  // Themes matter only if no character has settled the answer.
  if (!anyLocked) {
    for (const DTheme& theme : Data::Themes()) {
      if (!GameSettings::CheckThemeUnlocked(&theme)) anyLocked = true;
    }
  }
  Show(unlockProgressContainer, anyLocked);
}

void CustomiseScreen::Update() {
  canWatchCoinsRefresh -= Timers::UIDT();
  if (canWatchCoinsRefresh <= 0) canWatchCoinsRefresh = kWatchCoinsPollSeconds;
  if (!isUpdatingCoinCounter) return;
  engine::ui::Image* bar = nextUnlockFillBar.Get();
  if (!bar) return;
  float fill = bar->FillAmount();
  if (fill != unlockProgress) {
    // At 60 frames a second each step covers about 3.3% of the gap: from 0 toward 0.6 the first
    // lands near 0.02.
    float step = glm::mix(fill, unlockProgress, kFillRate * Timers::UIDT());
    // Close enough is there: a lerp alone only ever approaches its target.
    bar->SetFillAmount(std::abs(step - unlockProgress) < 0.0005f ? unlockProgress : step);
  } else {
    // The exact comparison above can end the easing because the last step sets the target value
    // itself.
    isUpdatingCoinCounter = false;
  }
}

// A direction of 1 shifts the row 5 units left at once and sends it on at 500 a second; -1 mirrors
// both.
void CustomiseScreen::OnPressCharactersArrow(int direction) {
  if (auto* container = characterButtonContainer.Get()) {
    container->SetAnchoredPosition(container->AnchoredPosition() +
                                   glm::vec2(-kArrowNudge * static_cast<float>(direction), 0));
  }
  if (auto* scroller = characterScroller.Get()) {
    scroller->SetVelocity({-kArrowSpeed * static_cast<float>(direction), 0});
  }
}

void CustomiseScreen::OnPressThemesArrow(int direction) {
  if (auto* container = themeButtonContainer.Get()) {
    container->SetAnchoredPosition(container->AnchoredPosition() +
                                   glm::vec2(-kArrowNudge * static_cast<float>(direction), 0));
  }
  if (auto* scroller = themeScroller.Get()) {
    scroller->SetVelocity({-kArrowSpeed * static_cast<float>(direction), 0});
  }
}

void CustomiseScreen::OnClickEarnCoins() {
  rewardVideoWatched = false;
  // No advert plays in this edition: the reward is awarded at once.
  rewardVideoWatched = true;
  const int reward = GameSettings::WatchVideoCoinReward();
  GameSettings::AddCoinsCollected(reward);
  // Without a clock the coins are still given and only the time of the reward goes unrecorded.
  if (auto* clock = engine::Services().Find<engine::TrustedClock>()) {
    GameSettings::SetWatchVideoCoinRewardLastWatched(clock->NowLocalTicks());
  }
  if (auto* button = earnCoins.Get()) button->Object().SetActive(false);
  Data::Analytics().Customise_Reward().Log(reward);
}

void CustomiseScreen::OnRewardVideoOpen(bool open) {
  if (!open) UIScreenManager::LockUIInput(false);  // the video has closed: touches count again
  // Only a close with the reward earned refreshes the totals.
  if (open || !rewardVideoWatched) return;
  RefreshFooter();
  if (FooterBar::IsInstantiated()) FooterBar::Instance().FlashCoinIcon();
  RefreshButtons();
}

engine::Routine CustomiseScreen::RecheckInstalledApps() {
  co_await engine::Seconds(0.5);
  co_await engine::NextFrame();
}

void CustomiseScreen::Debug_GiveCoin() {
  GameSettings::AddCoinsCollected(kDebugCoins);
  RefreshFooter();
  // Makes RefreshButtons leave the ball alone instead of bouncing in a fresh copy.
  selectedTheme = true;
  RefreshButtons();
}
