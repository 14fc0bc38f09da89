/*
 * Builds the in-game screen as a tree of widgets and hands the parts that change during a run to
 * GameScreen. BuildGameScreen creates the screen first, then passes it to the builders for the
 * display, banner, pause overlay and countdown, and each stores pointers or handles to its widgets
 * in the screen's fields. Control comes back through Handler, which ties a button to a GameScreen
 * method. Texts start empty or at "0", and displays for different modes are built on top of one
 * another, so what the player sees depends on the screen filling and switching these parts later.
 */
#include "app/scenes/game.h"

#include "app/scenes/gif_preview.h"
#include "app/templates/ui_kit.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer_events.h"
#include "ui/screens/game_screen.h"
#include "ui/screens/pause_screen.h"
#include "ui/screens/unpause_timer.h"
#include "ui/theming/ui_themed_element.h"
#include "ui/widgets/tweenable_element.h"

namespace app {

namespace {

constexpr float kEdge = 48;  // from the screen's edges to the corner figures' centres
constexpr float kHudIcon = 34;
constexpr float kHudText = 38;
constexpr float kFigureText = 96;  // the arenas' big run figure
constexpr float kBannerText = 30;
constexpr float kBannerFigure = 64;
constexpr float kCountdownText = 220;
constexpr float kCountdownDisc = 330;
// Half the height, 7, also serves as the corner radius of the bar's track, which gives it round
// ends.
constexpr glm::vec2 kBarSize{340, 14};
constexpr float kSlotGap = 36;  // between the pickup slots
constexpr float kShadeAlpha = 0.85f;
constexpr float kFlashScale = 1.8f;  // a pickup slot or the coin counter grows, then settles

// Tells the screen that a finger went down on the button, before any line is drawn.
class PointerDownRelay : public engine::Component, public engine::ui::PointerDownHandler {
 public:
  std::function<void()> onDown;
  void OnPointerDown(engine::ui::PointerEventData&) override {
    // Calling an empty std::function throws, so a relay whose onDown has not been set lets the
    // press pass without effect.
    if (onDown) onDown();
  }
};

// Takes the address of its argument, so pass the widget's own reference and not a local copy: a
// handle to a copy would point at something that dies with the builder.
template <typename T>
engine::Handle<T> Hold(T& target) {
  return engine::Handle<T>(&target);
}
// For a rect or an image the plain overloads win over the template, so Hold yields a handle to the
// whole game object and not to the component. The screen's root and container fields rely on this.
engine::Handle<engine::GameObject> Hold(engine::ui::RectTransform& rect) {
  return rect.Object().GetHandle();
}
engine::Handle<engine::GameObject> Hold(SvgImage& image) { return image.Object().GetHandle(); }

// A grow-and-settle flash that plays only when asked.
TweenableElement& AddFlash(engine::GameObject& object) { return Flash(object, kFlashScale); }

// A group of widgets with a canvas group of its own, filling its parent.
engine::ui::CanvasGroup& Layer(engine::GameObject& parent, std::string name,
                               const std::function<void(engine::GameObject&)>& fill = {}) {
  // Filled in by the callback and dereferenced after Make, so this works only because Make runs
  // the callback before it returns. The same holds for other builders here that set screen fields
  // inside a callback.
  engine::ui::CanvasGroup* group = nullptr;
  Make(parent, std::move(name), [&](engine::GameObject& object) {
    Stretch(object.AddComponent<engine::ui::RectTransform>());
    group = &object.AddComponent<engine::ui::CanvasGroup>();
    // The contents come after the rect and the canvas group, so a fill callback can count on both
    // being present on the object.
    if (fill) fill(object);
  });
  return *group;
}

// Three diamonds, each an empty and a filled mark, with a flash.
void PickupSlots(GameScreen& screen, engine::GameObject& parent, Place first) {
  for (int slot = 0; slot < 3; ++slot) {
    // Each slot starts from a fresh copy of the first place, so the gap is not accumulated. With a
    // first offset of -218 and a gap of 36 the slots stand at -218, -182 and -146.
    Place place = first;
    place.offset.x += kSlotGap * static_cast<float>(slot);
    auto& holder = Widget(
        parent, "Pickup" + std::to_string(slot + 1), place, glm::vec2(kHudIcon), false,
        [&](engine::GameObject& object) { screen.singlePickupFlashes[slot] = &AddFlash(object); });
    // The empty and the filled mark share one centre and one size, the filled one added second.
    // The flash sits on their holder, so it scales whichever mark is showing.
    screen.unobtainedPickups[slot] =
        Hold(Picture(holder.Object(), Icon::Coin, Centre(0, 0), kHudIcon, Role::ui_panelText2));
    screen.obtainedPickups[slot] =
        Hold(Picture(holder.Object(), Icon::Coin, Centre(0, 0), kHudIcon, Role::g_pickup));
  }
}

void BuildHud(GameScreen& screen) {
  auto& hud = Layer(screen.Object(), "HUD");
  // Kept apart from the root so that the whole display can be faded as one. The pause button is
  // not under this group and does not follow its alpha.
  screen.hudCanvasGroup = &hud;
  engine::GameObject& root = hud.Object();

  // Set and community levels: deaths, the progress bar or run time, three diamonds.
  auto& single = Widget(root, "SingleHUD", Centre(0, 0), {0, 0}, false);
  // The children are placed from the corners of their parent, so this zero-sized widget has to be
  // stretched over the display first. Without it TopLeft and TopRight would both be measured from
  // the centre point.
  Stretch(single);
  screen.singleHUDRoot = Hold(single);
  Picture(single.Object(), Icon::Skull, TopLeft(kEdge, -kEdge), kHudIcon, Role::ui_hud);
  screen.deathCounterSingle = &Label(single.Object(), "Deaths", "0", TopLeft(kEdge + 60, -kEdge),
                                     {80, 44}, kHudText, Role::ui_hud);
  // The row begins 218 in from the right edge and its last slot is centred 146 in, which leaves
  // the corner itself to the pause button at 48.
  PickupSlots(screen, single.Object(), TopRight(-kEdge - 170, -kEdge));

  // Every other mode: deaths, the coin counter.
  auto& endless = Widget(root, "EndlessHUD", Centre(0, 0), {0, 0}, false);
  Stretch(endless);
  screen.endlessHUDRoot = Hold(endless);
  // The box's left edge stands so that its skull is centred kEdge in, as in SingleHUD.
  constexpr glm::vec2 kDeathBox{140, 44};
  constexpr float kSkullInset = 17;
  // The offset places the box's centre: 48 - 17 + 70 = 101. The box is 140 wide, so its left edge
  // is at 31 and the skull, 17 further in, is centred at 48. Change the box width and the skull
  // stays put.
  auto& deaths =
      Widget(endless.Object(), "DeathCount",
             TopLeft(kEdge - kSkullInset + kDeathBox.x / 2, -kEdge - 80), kDeathBox, false);
  screen.deathCountContainer = Hold(deaths);
  Picture(deaths.Object(), Icon::Skull, Left(kSkullInset, 0), kHudIcon, Role::ui_hud);
  screen.deathCounterEndless =
      &Label(deaths.Object(), "Deaths", "0", Left(77, 0), {80, 44}, kHudText, Role::ui_hud);
  // The flash is on the box around both the coin and its number, so the two grow together when the
  // counter flashes.
  auto& coins = Widget(endless.Object(), "Coins", TopRight(-kEdge - 130, -kEdge), {110, 44}, false,
                       [&](engine::GameObject& object) { screen.pickupFlash = &AddFlash(object); });
  Picture(coins.Object(), Icon::Coin, Left(17, 0), kHudIcon, Role::g_pickup);
  screen.pickupCountText =
      &Label(coins.Object(), "CoinCount", "0", Left(70, 0), {70, 44}, kHudText, Role::ui_hud);

  // Minimum-bounce levels: bounces left, deaths.
  auto& minBounce = Widget(root, "MinBounceHUD", Centre(0, 0), {0, 0}, false);
  Stretch(minBounce);
  screen.minBounceHUDROot = Hold(minBounce);
  auto& left = Widget(minBounce.Object(), "BouncesLeft", Top(0, -kEdge), {200, 60}, false);
  // The container is held separately from its text, so the count can be hidden or moved without
  // touching the rest of this display.
  screen.bounceCountContainer = Hold(left);
  screen.bounceCountDownText = &Label(left.Object(), "BouncesLeftText", "0", Centre(0, 0),
                                      {200, 60}, kBannerFigure, Role::ui_hud);

  // The main figure (run time, distance, share, bounces), its thousandths, the bar.
  screen.scoreText = &Label(root, "Score", "", TopLeft(kEdge + 150, -kEdge - 20), {300, 100},
                            kFigureText, Role::ui_hud);
  // Left alignment makes the figure grow to the right from a fixed edge. The box is centred at 198
  // and is 300 wide, so the text begins at 48, in line with kEdge.
  screen.scoreText->SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
  // Centred at 393 and 90 wide, this box begins at 348, exactly where the main figure's box ends
  // (198 + 150). Widening one means moving the other.
  screen.millisecondsText = &Label(root, "Milliseconds", "", TopLeft(kEdge + 345, -kEdge - 2),
                                   {90, 50}, kHudText, Role::ui_hud2);
  screen.millisecondsText->SetAlignment(engine::HorizontalAlign::Left,
                                        engine::VerticalAlign::Middle);
  auto& bar = Panel(root, "ProgressBar", Top(0, -kEdge), kBarSize, Role::ui_button, kBarSize.y / 2);
  screen.progressBar = Hold(bar);
  Widget(bar.Object(), "Fill", Centre(0, 0), kBarSize, false, [&](engine::GameObject& object) {
    auto& fill = object.AddComponent<engine::ui::Image>();
    // A filled image draws only the share given by its fill amount, here from the left, so
    // progress can change without resizing the rect.
    fill.SetType(engine::ui::ImageType::Filled);
    fill.SetFillMethod(engine::ui::FillMethod::Horizontal);
    fill.SetFillOrigin(engine::ui::Image::kOriginLeft);
    fill.SetRaycastTarget(false);
    object.AddComponent<UIThemedElement>().element = Role::ui_hud2;
    screen.progressBarFill = &fill;
  });
  auto& record = Layer(root, "NewRecord");
  screen.newRecordCG = &record;
}

void BuildBanner(GameScreen& screen) {
  auto& banner = Layer(screen.Object(), "PreGameBanner");
  banner.SetBlocksRaycasts(false);  // the first line is drawn through it
  screen.preGameCanvasGroup = &banner;
  auto& strip = Panel(banner.Object(), "Banner", Centre(0, 190), {620, 190}, Role::ui_panel);
  engine::GameObject& root = strip.Object();

  auto& normal = Widget(root, "Normal", Centre(0, 0), {620, 190}, false);
  // Normal and Revive cover the same area of the strip. Each has its own root handle, so the
  // banner's content can be swapped as a block.
  screen.normalContentRoot = Hold(normal);
  auto& label = Widget(normal.Object(), "LevelLabel", Centre(-170, 0), {240, 150}, false);
  screen.dailyTimeRemainingObject = Hold(label);
  screen.dailyTimeRemainingTitle = &Label(label.Object(), "Title", "", Centre(0, 35), {240, 40},
                                          kBannerText, Role::ui_panelText2);
  screen.dailyTimeRemainingText = &Label(label.Object(), "Value", "", Centre(0, -20), {240, 70},
                                         kBannerFigure, Role::ui_panelText);

  // This box spans -30 to 290 and the level label -290 to -50, so the two columns stay 20 apart
  // inside a strip that reaches 310 to each side.
  auto& best = Widget(normal.Object(), "YourBest", Centre(130, 0), {320, 150}, false);
  screen.bestScoreTitle = &Label(best.Object(), "Title", "", Centre(0, 35), {320, 40}, kBannerText,
                                 Role::ui_panelText2);
  screen.yourBestScoreText = &Label(best.Object(), "Score", "", Centre(0, -20), {320, 70},
                                    kBannerFigure, Role::ui_panelText);
  // The time lies over the plain score, so only one of them should hold text at once. Its box ends
  // at 70, where the box of the thousandths begins (110 - 40).
  screen.yourBestTimeText = &Label(best.Object(), "Time", "", Centre(-30, -20), {200, 70},
                                   kBannerFigure, Role::ui_panelText);
  screen.yourBestTimeMSText = &Label(best.Object(), "TimeMS", "", Centre(110, -28), {80, 40},
                                     kBannerText, Role::ui_panelText2);

  // The strip reaches down to -95 and this row's top is at -100, so it hangs just below the panel.
  // That is why it takes the display's colour roles and not the panel's.
  auto& target = Widget(root, "BestScore", Centre(0, -140), {420, 80}, false);
  screen.bestScoreContainer = Hold(target);
  screen.bestScoreText =
      &Label(target.Object(), "Value", "", Centre(-60, 0), {200, 70}, kBannerFigure, Role::ui_hud);
  screen.bestScorePlayerText =
      &Label(target.Object(), "Who", "", Centre(110, 0), {200, 40}, kBannerText, Role::ui_hud2);

  auto& revive = Widget(root, "Revive", Centre(0, 0), {620, 190}, false);
  screen.reviveContentRoot = Hold(revive);
  CopyLabel(revive.Object(), "ReviveText", "game_video", Centre(0, 0), {560, 120}, kBannerFigure,
            Role::ui_panelText);
}

void BuildPauseOverlay(GameScreen& screen) {
  auto& group = Layer(screen.Object(), "PauseScreen", [&](engine::GameObject& object) {
    screen.pauseScreen = &object.AddComponent<PauseScreen>();
    // The overlay's own fade, started with its contents' tweens; the game screen's
    // exit leaves it alone, so a hidden overlay never flashes as the screen closes.
    auto& fade = object.AddComponent<TweenableElement>();
    fade.playOnEnable = false;
    fade.playOnScreenTransition = false;
    fade.tweenCanvasGroup.isUsed = true;
    fade.tweenCanvasGroup.animationCurveName = "CanvasGroup";
  });
  // The overlay is built hidden. Alpha alone would not be enough: an invisible group that still
  // blocked raycasts would swallow the touches meant for the level.
  group.SetAlpha(0);
  group.SetInteractable(false);
  group.SetBlocksRaycasts(false);
  // pauseScreen was set inside the callback above, so this line has to stay after the Layer call.
  screen.pauseScreen->rootCanvasGroup = &group;
  engine::GameObject& root = group.Object();

  // The dimmed world behind, then the contents; each tweens in and out with the overlay.
  Widget(root, "Shade", Centre(0, 0), {0, 0}, true, [](engine::GameObject& object) {
    // Widget has already added the rect and, because its flag is true, the TweenableElement. Both
    // lookups are dereferenced unchecked, so turning the flag to false would break the next lines.
    Stretch(*object.GetComponent<engine::ui::RectTransform>());
    // The paused level still shows through.
    object.GetComponent<TweenableElement>()->tweenCanvasGroup.alphaTo = kShadeAlpha;
    auto& shade = object.AddComponent<engine::ui::Image>();
    object.AddComponent<UIThemedElement>().element = Role::ui_grid;
    shade.SetRaycastTarget(true);  // the paused level takes no touches
  });
  GifPreviewPanel(root, PreviewOf::Pause, Centre(-250, 70), {520, 300});
  MainButton(root, "ResumeClicked", Icon::Play, Centre(260, 70),
             Handler(screen, &GameScreen::ResumeClicked));
  RoundButton(root, "RestartClicked", Icon::Replay, Centre(0, -190),
              Handler(screen, &GameScreen::RestartClicked));
  ButtonParts back = RoundButton(root, "ReturnToLevelSelectClicked", Icon::Back, Centre(-130, -190),
                                 Handler(screen, &GameScreen::ReturnToLevelSelectClicked));
  // The back button carries two marks in the same spot, its own icon and a grid. Separate handles
  // let the screen show the one that fits where the button leads.
  screen.modeSprite = back.icon->Object().GetHandle();
  screen.levelsSprite =
      Hold(Picture(back.feel->Object(), Icon::Grid, Centre(0, 0), kRoundButtonSize * 0.46f));
  RoundButton(root, "OnClickHowToPlay", Icon::Info, Centre(130, -190),
              Handler(screen, &GameScreen::OnClickHowToPlay));
}

void BuildCountdown(GameScreen& screen) {
  Make(screen.Object(), "UnpauseTimer", [&](engine::GameObject& object) {
    // The disc is added before the digits so that they are drawn over it, and a corner radius of
    // half its size, 165, turns the square panel into a circle.
    Stretch(object.AddComponent<engine::ui::RectTransform>());
    auto& disc = Panel(object, "Panel", Centre(0, 0), glm::vec2(kCountdownDisc),
                       Role::ui_timerBackground, kCountdownDisc / 2);
    auto& timer = object.AddComponent<UnpauseTimer>();
    timer.panel = disc.Object().GetComponent<engine::ui::Image>();
    timer.timer1 =
        &Label(object, "Timer1", "", Centre(0, 0), {400, 300}, kCountdownText, Role::ui_hud);
    timer.timer2 =
        &Label(object, "Timer2", "", Centre(0, 0), {400, 300}, kCountdownText, Role::ui_hud);
    // The countdown sizes and fades its digits itself.
    for (engine::ui::Text* digit : {timer.timer1.Get(), timer.timer2.Get()}) {
      // Label has put a TweenableElement on each digit. Left enabled, it would write the same
      // scale and alpha as the countdown, and the two would fight.
      digit->Object().GetComponent<TweenableElement>()->SetEnabled(false);
    }
    screen.unpauseTimer = &timer;
  });
}

}  // namespace

// The order of the calls is the stacking order, as later siblings are drawn over earlier ones: the
// pause overlay covers the display, banner and pause button, and the countdown lies over them all.
void BuildGameScreen(engine::GameObject& ui) {
  auto& screen = AddScreen<GameScreen>(ui, "Game", UIMenus::Game);
  BuildHud(screen);
  BuildBanner(screen);
  ButtonParts pause =
      RoundButton(screen, "PauseButtonClicked", Icon::Pause, TopRight(-kEdge, -kEdge),
                  &GameScreen::PauseButtonClicked, kSmallButtonSize);
  // The relay has to be on the button's own object to receive its pointer events. The press is
  // reported while the finger is still down, ahead of the click that comes on release and runs
  // PauseButtonClicked.
  pause.button->Object().AddComponent<PointerDownRelay>().onDown =
      Handler(screen, &GameScreen::OnPauseButtonDown);
  BuildPauseOverlay(screen);
  BuildCountdown(screen);
}

}  // namespace app
