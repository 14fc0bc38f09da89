#include "app/scenes/customise.h"

#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_rect.h"
#include "ui/screens/customise_alert.h"
#include "ui/screens/customise_button.h"
#include "ui/screens/customise_preview_ball.h"
#include "ui/screens/customise_screen.h"
#include "ui/theming/ui_themed_element.h"
#include "ui/widgets/shape_art.h"
#include "ui/widgets/tweenable_element.h"

namespace app {

namespace {

constexpr glm::vec2 kTileSize{116, 116};
constexpr float kTileStep = 134;
constexpr float kSelectedRing = 8;
constexpr float kIconSize = 74;
constexpr float kIconScale = 1.4f;  // the icon area's scale in its tile
constexpr float kSwatchDot = 30;
constexpr float kLockDisc = 40;
constexpr float kCharacterRowY = -25;
constexpr float kThemeRowY = -175;
constexpr float kRowHeight = 140;
constexpr float kArrowInset = 50;
constexpr glm::vec2 kBarSize{280, 26};
constexpr glm::vec2 kProgressAt{230, -70};
constexpr glm::vec2 kPointsAt{-200, -80};
constexpr float kSmallText = 24;
constexpr float kCountText = 40;
constexpr float kBadgeSize = 30;
constexpr float kBadgeCorner = 0.36f;  // of the button's size, out from its centre each way

using P = engine::AnimatedProperty;

engine::AnimationTrack Track(P property, std::vector<engine::Keyframe> keys) {
  return {"", property, engine::AnimationCurve(std::move(keys))};
}

// In: the ball drops in from the upper right, bounces once where it rests and settles.
// Out: a hop to the left and a fall out of view. The end of either show stills the world,
// and both controllers' clips with it, so the leaving ball's show ends after the arriving
// one's: ended first, it would hold the new ball in mid-air and the tiles deaf for good.
constexpr float kInSeconds = 1.0f;
constexpr float kFirstBounce = 0.5f;
constexpr float kOutFallSeconds = 0.8f;  // out of view by then
constexpr float kOutSeconds = kInSeconds + 0.2f;

engine::AnimationClip BounceIn() {
  return {CustomisePreviewBall::kBounceIn,
          kInSeconds,
          false,
          {Track(P::PositionX, {{0, 14, -28, -28}, {kFirstBounce, 0, -28, 0}, {kInSeconds, 0}}),
           Track(P::PositionY, {{0, 9, 0, 0},
                                {kFirstBounce, 0, -36, 12},
                                {0.7f, 1.4f, 0, 0},
                                {0.88f, 0, -12, 0},
                                {kInSeconds, 0}})},
          {{kFirstBounce, CustomisePreviewBall::kFirstBounceEvent},
           {kInSeconds, CustomisePreviewBall::kCompleteEvent}}};
}

engine::AnimationClip BounceOut() {
  return {
      CustomisePreviewBall::kBounceOut,
      kOutSeconds,
      false,
      {Track(P::PositionX, {{0, 0, -20, -20}, {kOutFallSeconds, -16, -20, -20}}),
       Track(P::PositionY, {{0, 0, 14, 14}, {0.25f, 2.2f, 0, 0}, {kOutFallSeconds, -14, -45, 0}})},
      {{kOutSeconds, CustomisePreviewBall::kCompleteEvent}}};
}

engine::Template PreviewBallController() {
  return {"PreviewBallController", [](engine::GameObject& root) {
            auto& animator = root.AddComponent<engine::Animator>();
            animator.AddState(BounceIn());
            animator.AddState(BounceOut());
            auto& preview = root.AddComponent<CustomisePreviewBall>();
            preview.animator = &animator;
          }};
}

// A plain picture that keeps its own colour whatever the theme: a theme tile's swatch.
engine::ui::Image& Swatch(engine::GameObject& parent, Place place, glm::vec2 size) {
  engine::ui::Image* made = nullptr;
  Widget(parent, "Swatch", place, size, false, [&](engine::GameObject& object) {
    auto& image = object.AddComponent<SvgImage>();
    image.SetArt(RoundedRectArt(size, std::min(size.x, size.y) / 2));
    image.SetRaycastTarget(false);
    made = &image;
  });
  return *made;
}

// The ball as the canvas draws it: its body and its two eyes, facing up.
engine::ui::RectTransform& MenuBall(engine::GameObject& face) {
  // Scaled up so that a menu ball at its tile scale fills about half the tile; the area
  // and the plain ball are drawn smaller by as much, so they show at kIconSize.
  constexpr float kArea = kIconSize / kIconScale;
  auto& icon = Widget(face, "Icon", Centre(0, 0), glm::vec2(kArea), false);
  icon.GetTransform().SetLocalScale(glm::vec2(kIconScale));
  Panel(icon.Object(), "Body", Centre(0, 0), glm::vec2(kArea * 0.8f), Role::g_player, kArea * 0.4f);
  for (float side : {-1.0f, 1.0f}) {
    Panel(icon.Object(), "Eye", Centre(side * kArea * 0.14f, kArea * 0.08f),
          {kArea * 0.11f, kArea * 0.19f}, Role::g_playerEye, kArea * 0.055f);
  }
  return icon;
}

// A lock on a disc in the tile's lower right corner, clear of the ball or swatches it
// sits over: the disc keeps the lock readable whatever colours lie beneath.
engine::GameObject& Overlay(engine::GameObject& face, const char* name, Role discRole,
                            Role lockRole) {
  auto& root = Widget(face, name, Centre(0, 0), kTileSize, false);
  const float corner = kTileSize.x / 2 - kLockDisc / 2 - 4;
  Panel(root.Object(), "Disc", Centre(corner, -corner), glm::vec2(kLockDisc), discRole,
        kLockDisc / 2);
  Picture(root.Object(), Icon::Lock, Centre(corner, -corner), kLockDisc * 0.55f, lockRole);
  return root.Object();
}

// One tile: a ring that marks the current choice, the face with a character's ball or
// a theme's swatches, and what shows while it is locked.
engine::Template CustomiseTile() {
  return {"CustomiseTile", [](engine::GameObject& root) {
            auto& rect = root.AddComponent<engine::ui::RectTransform>();
            rect.SetAnchors({0, 0.5f}, {0, 0.5f});
            rect.SetSizeDelta(kTileSize);
            // Text colours read on every backdrop; a theme's bright button colour may
            // be its tiles' own.
            auto& ring = Panel(root, "Selected", Centre(0, 0), kTileSize + 2 * kSelectedRing,
                               Role::ui_panelText, kPanelRadius + kSelectedRing);
            ButtonParts parts =
                Tile<CustomiseButton>(root, "Tile", Centre(0, 0), kTileSize, Role::ui_button, {});
            auto* tile = static_cast<CustomiseButton*>(parts.feel);
            engine::GameObject& face = parts.face->Object();
            tile->selectedBackground = ring.Object().GetHandle();
            tile->themePreviews.emplace_back(&Swatch(face, Centre(0, 0), kTileSize - 28.0f));
            const glm::vec2 dots[] = {{-18, 18}, {18, 18}, {-18, -18}, {18, -18}};
            for (glm::vec2 at : dots) {
              tile->themePreviews.emplace_back(
                  &Swatch(face, Centre(at.x, at.y), glm::vec2(kSwatchDot)));
            }
            tile->iconRoot = &MenuBall(face);
            tile->unlockedRoot =
                Widget(face, "Unlocked", Centre(0, 0), kTileSize, false).Object().GetHandle();
            tile->lockedRoot = Overlay(face, "Locked", Role::ui_button, Role::ui_icon).GetHandle();
            tile->unlockableRoot =
                Overlay(face, "Unlockable", Role::ui_accent, Role::ui_accent2).GetHandle();
            engine::Handle<CustomiseButton> target(tile);
            parts.button->OnClick().AddListener([target] {
              if (CustomiseButton* live = target.Get()) live->OnClick();
            });
          }};
}

// A sideways list over the whole width at `y`, with an arrow at each end.
engine::ui::RectTransform& TileList(CustomiseScreen& screen, const char* name, float y,
                                    engine::Handle<engine::ui::ScrollRect>& scroller,
                                    void (CustomiseScreen::*arrow)(int)) {
  engine::GameObject& view = Make(screen.Object(), name, [](engine::GameObject& object) {
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchors({0, 0.5f}, {1, 0.5f});
    rect.SetOffsetMin({kArrowInset * 2, -kRowHeight / 2});
    rect.SetOffsetMax({-kArrowInset * 2, kRowHeight / 2});
    object.AddComponent<engine::ui::Image>().SetColor(glm::vec4(0));  // touches only
  });
  auto* viewRect = view.GetComponent<engine::ui::RectTransform>();
  viewRect->SetAnchoredPosition({0, y});
  auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
  auto& contentRect = view.CreateChild("Content").AddComponent<engine::ui::RectTransform>();
  contentRect.SetAnchors({0, 0.5f}, {0, 0.5f});
  contentRect.SetPivot({0, 0.5f});
  contentRect.SetSizeDelta({0, kRowHeight});
  scroll.SetContent(&contentRect);
  scroll.SetViewport(viewRect);
  scroll.SetHorizontal(true);
  scroll.SetVertical(false);
  scroller = &scroll;
  engine::Handle<CustomiseScreen> target(&screen);
  auto press = [target, arrow](int direction) {
    return [target, arrow, direction] {
      if (CustomiseScreen* live = target.Get()) (live->*arrow)(direction);
    };
  };
  std::string base = std::string("OnPress") + name + "Arrow";
  RoundButton(screen.Object(), base + "Left", Icon::Back, Left(kArrowInset, y), press(-1),
              kSmallButtonSize);
  RoundButton(screen.Object(), base + "Right", Icon::Next, Right(-kArrowInset, y), press(1),
              kSmallButtonSize);
  return contentRect;
}

void BuildProgress(CustomiseScreen& screen) {
  auto& box = Widget(screen.Object(), "UnlockProgress", TopLeft(kProgressAt.x, kProgressAt.y),
                     {kBarSize.x, 110});
  engine::GameObject& at = box.Object();
  screen.unlockProgressContainer = at.GetHandle();
  CopyLabel(at, "NextUnlock", "customise_nextUnlock", Centre(0, 36), {kBarSize.x, 32}, kSmallText,
            Role::ui_panelText2);
  Panel(at, "Bar", Centre(0, 0), kBarSize, Role::ui_panel2, kBarSize.y / 2);
  Widget(at, "Fill", Centre(0, 0), kBarSize, false, [&](engine::GameObject& object) {
    auto& image = object.AddComponent<SvgImage>();
    image.SetArt(RoundedRectArt(kBarSize, kBarSize.y / 2));
    image.SetType(engine::ui::ImageType::Filled);
    image.SetFillMethod(engine::ui::FillMethod::Horizontal);
    image.SetFillAmount(0);
    image.SetRaycastTarget(false);
    object.AddComponent<UIThemedElement>().element = Role::ui_accent;
    screen.nextUnlockFillBar = engine::Handle<engine::ui::Image>(&image);
  });
  screen.nextUnlockCounter = engine::Handle<UIText>(
      &Label(at, "Counter", "0/3", Centre(0, -36), {kBarSize.x, 32}, kSmallText));
}

void BuildPoints(CustomiseScreen& screen) {
  auto& box = Widget(screen.Object(), "Points", TopRight(kPointsAt.x, kPointsAt.y), {200, 120});
  engine::GameObject& at = box.Object();
  auto& lock = Widget(at, "Lock", Centre(0, 0), {200, 120}, false);
  Picture(lock.Object(), Icon::Lock, Centre(0, 0), 64, Role::ui_panelText2);
  screen.lockImage = lock.Object().GetHandle();
  auto& points = Widget(at, "UnlockPoints", Centre(0, 0), {200, 120}, false);
  Picture(points.Object(), Icon::Star, Centre(-50, 12), 56, Role::ui_accent);
  screen.unlockPointsCount = engine::Handle<UIText>(
      &Label(points.Object(), "Count", "0", Centre(30, 12), {100, 56}, kCountText));
  CopyLabel(points.Object(), "Caption", "customise_points", Centre(0, -42), {200, 32}, kSmallText,
            Role::ui_panelText2);
  screen.unlockPointsRoot = points.Object().GetHandle();
}

}  // namespace

void BuildCustomiseScreen(engine::GameObject& ui) {
  Make(ScreensOf(ui), "Customise", [](engine::GameObject& root) {
    Stretch(root.AddComponent<engine::ui::RectTransform>());
    root.AddComponent<engine::ui::CanvasGroup>();
    auto& screen = root.AddComponent<CustomiseScreen>();
    screen.menuType = UIMenus::Customise;
    screen.customiseButtonTemplate = CustomiseTile();
    screen.previewBallControllerTemplate = PreviewBallController();
    screen.tileStep = kTileStep;
    BuildProgress(screen);
    BuildPoints(screen);
    screen.characterButtonContainer =
        &TileList(screen, "Characters", kCharacterRowY, screen.characterScroller,
                  &CustomiseScreen::OnPressCharactersArrow);
    screen.themeButtonContainer = &TileList(screen, "Themes", kThemeRowY, screen.themeScroller,
                                            &CustomiseScreen::OnPressThemesArrow);
    ButtonParts earn = PillButton(root, "OnClickEarnCoins", "customise_earn", Top(0, -60),
                                  Handler(screen, &CustomiseScreen::OnClickEarnCoins));
    screen.earnCoins = earn.button;
  });
}

void AddCustomiseBadge(const ButtonParts& customiseButton) {
  if (!customiseButton.feel || !customiseButton.holder) return;
  // The button's own object stretches over its holder, which carries the size.
  auto* holder = customiseButton.holder->GetComponent<engine::ui::RectTransform>();
  float corner = holder ? holder->SizeDelta().x * kBadgeCorner : 0;
  Widget(customiseButton.feel->Object(), "CustomiseAlert", Centre(corner, corner),
         glm::vec2(kBadgeSize), false, [](engine::GameObject& object) {
           object.AddComponent<engine::ui::CanvasGroup>();  // the pulse tween looks for one
           auto& disc = object.AddComponent<SvgImage>();
           disc.SetArt(RoundedRectArt(glm::vec2(kBadgeSize), kBadgeSize / 2));
           disc.SetRaycastTarget(false);
           object.AddComponent<UIThemedElement>().element = Role::ui_accent;
           Picture(object, Icon::Star, Centre(0, 0), kBadgeSize * 0.6f, Role::ui_accent2);
           auto& pulse = object.AddComponent<TweenableElement>();
           pulse.playOnScreenTransition = false;
           pulse.tweenScale.isUsed = true;
           pulse.tweenScale.isScreenTransition = false;
           pulse.tweenScale.animationCurveName = "PulseScale";
           pulse.tweenScale.scaleFrom = 1;
           pulse.tweenScale.scaleTo = 1.2f;
           object.AddComponent<CustomiseAlert>();
         });
}

}  // namespace app
