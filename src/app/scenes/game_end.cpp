/*
 * Builds the game-end screen and the reward-offer screen. Most widgets of the game-end screen go
 * under one content holder, which can fade and scale as a unit, while the crown animation is a
 * sibling of that holder and so stays visible when the content is hidden. The builders store
 * handles in GameEndScreen, including those of alternatives that share a place, such as the
 * results of different modes or two icons on one button. Buttons report back through Handler to
 * the screen's methods.
 */
#include <functional>
#include <string>

#include "app/scenes/customise.h"
#include "app/scenes/game.h"
#include "app/scenes/gif_preview.h"
#include "app/templates/ui_kit.h"
#include "engine/animation/clip_player.h"
#include "engine/widgets/canvas_group.h"
#include "ui/screens/diamond_to_crown_anim.h"
#include "ui/screens/game_end_ads_screen.h"
#include "ui/screens/game_end_screen.h"
#include "ui/widgets/tweenable_element.h"

namespace app {

namespace {

constexpr glm::vec2 kPreviewSize{500, 290};
constexpr glm::vec2 kResultSize{440, 290};
constexpr float kPanelsY = 95;
constexpr float kButtonsY = -225;
constexpr float kScoreText = 100;
constexpr float kSmallText = 36;
constexpr float kMarkSize = 52;
constexpr float kMarkGap = 70;
constexpr float kCrownSize = 190;
// The crown starts to grow at 0.6 and peaks at 0.9, so the sound falls early in its rise. Retiming
// the crown's keys means moving this too.
constexpr float kCrownSoundAt = 0.7f;  // seconds into the clip: the crown lands

engine::Handle<engine::GameObject> Hold(engine::ui::RectTransform& rect) {
  return rect.Object().GetHandle();
}
engine::Handle<engine::GameObject> Hold(SvgImage& image) { return image.Object().GetHandle(); }

// The path names a child of the object that carries the clip player, so it must match the name
// given to that child in BuildCrown.
engine::AnimationTrack Track(std::string path, engine::AnimatedProperty property,
                             std::vector<engine::Keyframe> keys) {
  return {std::move(path), property, engine::AnimationCurve(std::move(keys))};
}

// The diamond swells, spins and shrinks away; the crown pops up in its place,
// overshoots and settles.
engine::AnimationClip DiamondToCrownClip() {
  using P = engine::AnimatedProperty;
  // Keys are pairs of seconds and value. The diamond reaches zero at 0.65, just after the crown
  // starts at 0.6, so the two overlap briefly and no empty gap shows between them.
  const std::vector<engine::Keyframe> diamond = {{0, 1}, {0.3f, 1.4f}, {0.65f, 0}};
  // The second zero key holds the crown at nothing until 0.6. Without it the curve would rise from
  // the very start, behind the diamond.
  const std::vector<engine::Keyframe> crown = {{0, 0}, {0.6f, 0}, {0.9f, 1.3f}, {1.1f, 1}};
  engine::AnimationClip clip;
  clip.name = DiamondToCrownAnim::kClipName;
  // The last key is at 1.1, so the settled crown stays for another half second before the clip
  // ends.
  clip.length = 1.6f;
  // X and Y share the same keys to keep the shapes in proportion, so a change to one list affects
  // both axes.
  clip.tracks = {Track("Diamond", P::ScaleX, diamond), Track("Diamond", P::ScaleY, diamond),
                 Track("Diamond", P::Rotation, {{0, 0}, {0.65f, 180}}),
                 Track("Crown", P::ScaleX, crown), Track("Crown", P::ScaleY, crown)};
  // The clip name and the event name come from DiamondToCrownAnim's constants, so that component
  // and the clip cannot drift apart.
  clip.events = {{kCrownSoundAt, DiamondToCrownAnim::kCrownSoundEvent}};
  return clip;
}

void BuildCrown(GameEndScreen& screen) {
  Make(screen.Object(), "CrownAnim", [&](engine::GameObject& object) {
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    // The same centre as the result panel, so the crown plays where the result will appear.
    rect.SetAnchoredPosition({250, kPanelsY});
    rect.SetSizeDelta(glm::vec2(kCrownSize));
    auto& player = object.AddComponent<engine::ClipPlayer>();
    // Unscaled time lets the clip run at normal speed even while the game's time scale is slowed
    // or zero.
    player.SetUnscaledTime(true);
    player.AddClip(DiamondToCrownClip());
    // Picture takes no name, so it is set afterwards. These two names are the paths used by the
    // clip's tracks; rename one and its tracks find no target.
    Picture(object, Icon::Coin, Centre(0, 0), kCrownSize * 0.7f, Role::g_pickup)
        .Object()
        .SetName("Diamond");
    Picture(object, Icon::Crown, Centre(0, 0), kCrownSize, Role::ui_crown)
        .Object()
        .SetName("Crown");
    screen.crownAnim = &object.AddComponent<DiamondToCrownAnim>();
  });
}

// The content holder: hidden while the crown plays, then tweened back in.
engine::GameObject& BuildContent(GameEndScreen& screen) {
  return Make(screen.Object(), "Content", [&](engine::GameObject& object) {
    Stretch(object.AddComponent<engine::ui::RectTransform>());
    screen.containerCG = &object.AddComponent<engine::ui::CanvasGroup>();
    auto& tween = object.AddComponent<TweenableElement>();
    // Neither enabling the object nor a screen change starts this tween, so it runs only when
    // asked for through containerTweener.
    tween.playOnEnable = false;
    tween.playOnScreenTransition = false;  // its children leave with the screen
    tween.tweenCanvasGroup.isUsed = true;
    tween.tweenCanvasGroup.animationCurveName = "CanvasGroup";
    tween.tweenScale.isUsed = true;
    tween.tweenScale.isScreenTransition = false;
    tween.tweenScale.animationCurveName = "Scale";
    // The content grows from four fifths of its size to full size while the canvas group fades.
    tween.tweenScale.scaleFrom = 0.8f;
    tween.tweenScale.scaleTo = 1;
    screen.containerTweener = &tween;
  });
}

void BuildSingleLevel(GameEndScreen& screen, engine::GameObject& result) {
  auto& single = Widget(result, "SingleLevel", Centre(0, 0), kResultSize, false);
  screen.singleLevelHUD = Hold(single);
  engine::GameObject& root = single.Object();
  for (int i = 0; i < 3; ++i) {
    // Subtracting one centres the row: the three marks stand at -70, 0 and 70. The empty and
    // filled marks of a slot share the same place.
    const Place at = Centre(kMarkGap * static_cast<float>(i - 1), -40);
    screen.unobtainedPickups[i] =
        Hold(Picture(root, Icon::Coin, at, kMarkSize, Role::ui_panelText2));
    screen.obtainedPickups[i] = Hold(Picture(root, Icon::Coin, at, kMarkSize, Role::g_pickup));
  }
  // The crown and the trophy lie on the middle diamond's spot, one over the other, so the screen
  // has to choose which of these marks to show.
  screen.crownImage =
      Hold(Picture(root, Icon::Crown, Centre(0, -40), kMarkSize * 1.3f, Role::ui_crown));
  screen.bounceTrophyImage =
      Hold(Picture(root, Icon::Trophy, Centre(0, -40), kMarkSize * 1.3f, Role::ui_crown));
  Picture(root, Icon::Skull, Centre(-22, -105), 28, Role::ui_panelText2);
  screen.deathCounter =
      &Label(root, "Deaths", "0", Centre(22, -105), {80, 40}, 30, Role::ui_panelText2);
}

void BuildEndless(GameEndScreen& screen, engine::GameObject& result) {
  auto& endless = Widget(result, "Endless", Centre(0, 0), kResultSize, false);
  screen.endlessHUD = Hold(endless);
  engine::GameObject& root = endless.Object();
  Picture(root, Icon::Coin, Centre(-40, -60), 40, Role::g_pickup);
  screen.totalCoinsText =
      &Label(root, "TotalCoins", "0", Centre(30, -60), {110, 46}, kSmallText, Role::ui_panelText);
  // The coins of this run have a holder of their own, so that line can be hidden while the total
  // stays.
  auto& collected = Widget(root, "CoinsCollected", Centre(0, -110), {200, 40}, false);
  screen.coinsCollectedObject = Hold(collected);
  screen.collectedCoinsText =
      &Label(collected.Object(), "Collected", "", Centre(0, 0), {200, 40}, 30, Role::ui_accent);
}

void BuildResult(GameEndScreen& screen, engine::GameObject& content) {
  GifPreviewPanel(content, PreviewOf::GameEnd, Centre(-250, kPanelsY), kPreviewSize);
  auto& result = Panel(content, "Result", Centre(250, kPanelsY), kResultSize, Role::ui_panel);
  engine::GameObject& root = result.Object();
  screen.scoreText =
      &Label(root, "Score", "", Centre(-20, 55), {300, 110}, kScoreText, Role::ui_panelText);
  // The box runs from 130 to 220: it begins where the score's box ends (-20 + 150) and stops at
  // the edge of the 440-wide panel. Left alignment keeps the digits close to the score.
  screen.millisecondText =
      &Label(root, "Milliseconds", "", Centre(175, 40), {90, 50}, kSmallText, Role::ui_panelText2);
  screen.millisecondText->SetAlignment(engine::HorizontalAlign::Left,
                                       engine::VerticalAlign::Middle);
  // A radius of 22, half the badge's height, gives it fully round ends.
  auto& badge = Panel(root, "NewBest", Top(0, 0), {180, 44}, Role::ui_accent, 22);
  screen.newBestObject = Hold(badge);
  CopyLabel(badge.Object(), "NewBestText", "common_newBest", Centre(0, 0), {170, 40}, 24,
            Role::ui_accent2);
  screen.levelNameText =
      &Label(root, "LevelName", "", Top(0, -60), {400, 40}, 28, Role::ui_panelText2);
  BuildSingleLevel(screen, root);
  BuildEndless(screen, root);
}

void BuildButtons(GameEndScreen& screen, engine::GameObject& content) {
  RoundButton(content, "OnClickHome", Icon::Home, Centre(-330, kButtonsY),
              Handler(screen, &GameEndScreen::OnClickHome));
  ButtonParts back =
      RoundButton(content, "OnClickBackToLevels", Icon::Back, Centre(-190, kButtonsY),
                  Handler(screen, &GameEndScreen::OnClickBackToLevels));
  // The button's own icon and the grid added next occupy the same centre, and separate handles let
  // the screen swap them to suit the destination.
  screen.menuSprite = Hold(*back.icon);
  screen.levelsSprite =
      Hold(Picture(back.feel->Object(), Icon::Grid, Centre(0, 0), kRoundButtonSize * 0.46f));
  AddCustomiseBadge(RoundButton(content, "OnClickCustomise", Icon::Customise,
                                Centre(330, kButtonsY),
                                Handler(screen, &GameEndScreen::OnClickCustomise)));
  RoundButton(content, "OnClickLeaderboards", Icon::Trophy, TopRight(-48, -48),
              Handler(screen, &GameEndScreen::OnClickLeaderboards), kSmallButtonSize);

  // This group and SetLevelButtons put their main button on the same point, so only one group
  // should be active at a time. A zero size is enough here, since the children are placed from the
  // centre.
  auto& standard = Widget(content, "StandardButtons", Centre(0, kButtonsY), {0, 0}, false);
  screen.standardButtons = Hold(standard);
  MainButton(standard.Object(), "OnClickReplay", Icon::Replay, Centre(0, 0),
             Handler(screen, &GameEndScreen::OnClickReplay));

  auto& setLevel = Widget(content, "SetLevelButtons", Centre(0, kButtonsY), {0, 0}, false);
  screen.setLevelButtons = Hold(setLevel);
  ButtonParts next = MainButton(setLevel.Object(), "OnClickNextLevel", Icon::Next, Centre(0, 0),
                                Handler(screen, &GameEndScreen::OnClickNextLevel));
  screen.nextLevelSprite = Hold(*next.icon);
  screen.returnToLevelsSprite =
      Hold(Picture(next.feel->Object(), Icon::Grid, Centre(0, 0), kMainButtonSize * 0.46f));
  // Replay appears in both groups with the same name and handler. A search by name from the
  // content would be ambiguous, so go through the group's handle.
  RoundButton(setLevel.Object(), "OnClickReplay", Icon::Replay, Centre(190, 0),
              Handler(screen, &GameEndScreen::OnClickReplay));
}

}  // namespace

void BuildGameEndScreen(engine::GameObject& ui) {
  auto& screen = AddScreen<GameEndScreen>(ui, "GameEnd", UIMenus::GameEnd);
  engine::GameObject& content = BuildContent(screen);
  BuildResult(screen, content);
  BuildButtons(screen, content);
  // Built last so that the crown is drawn over the content, and under the screen itself so that
  // hiding the content does not hide it.
  BuildCrown(screen);
}

void BuildGameEndAdsScreen(engine::GameObject& ui) {
  AddScreen<GameEndAdsScreen>(ui, "GameEndAds", UIMenus::GameEndAds);
}

}  // namespace app
