#include "app/scenes/home.h"

#include "app/scenes/customise.h"
#include "app/templates/ui_kit.h"
#include "engine/animation/clip_player.h"
#include "engine/widgets/image.h"
#include "ui/screens/home_screen.h"
#include "ui/screens/logo_anim.h"
#include "ui/theming/ui_themed_element.h"
#include "ui/widgets/shape_art.h"

namespace app {

namespace {

constexpr float kTitleSize = 150;  // canvas units, the height of the title's letters
constexpr glm::vec2 kTitleBox{560, 170};
constexpr glm::vec2 kLogoAt{-40, 185};
constexpr glm::vec2 kLineSize{480, 12};
constexpr float kLineDot = 22;
constexpr glm::vec2 kBallAt{330, 110};  // from the logo's centre, clear of the title
constexpr float kBallHolder = 70;
// The trail sweeps up from the line's end to the ball: its art's box, and the ball's
// place in it from the box's centre.
constexpr glm::vec2 kTrailSize{150, 220};
constexpr glm::vec2 kBallInTrail{43, 78};
constexpr float kIntroSeconds = 1.1f;
constexpr float kSideButtonX = 197;
constexpr float kSideButtonY = -130;
constexpr float kPlayY = -115;
constexpr float kCornerInset = 70;
constexpr float kPillInset = 150;
constexpr float kPillY = 55;
constexpr float kSocialStep = 80;

using P = engine::AnimatedProperty;

engine::AnimationTrack Track(const char* path, P property, std::vector<engine::Keyframe> keys) {
  return {path, property, engine::AnimationCurve(std::move(keys))};
}

// The title pops in, the line draws itself out, and the ball drops into its place
// while its trail is revealed from the line upward.
engine::AnimationClip IntroClip() {
  engine::AnimationClip clip;
  clip.name = MainMenuLogoAnim::kIntroClip;
  clip.length = kIntroSeconds;
  clip.tracks = {
      Track("Title", P::ScaleX, {{0, 0.6f}, {0.25f, 1.08f}, {0.4f, 1}}),
      Track("Title", P::ScaleY, {{0, 0.6f}, {0.25f, 1.08f}, {0.4f, 1}}),
      Track("Line", P::ScaleX, {{0, 0}, {0.2f, 0}, {0.55f, 1}}),
      Track("Ball", P::PositionY, {{0, 420}, {0.45f, 420}, {0.8f, kBallAt.y - 8}, {1, kBallAt.y}}),
      Track("Ball", P::ScaleX, {{0.75f, 1}, {0.85f, 1.25f}, {1, 1}}),
      Track("Ball", P::ScaleY, {{0.75f, 1}, {0.85f, 0.8f}, {1, 1}}),
      // The logo's own alpha track is the share of the trail shown.
      {"", P::Alpha, engine::AnimationCurve({{0, 0}, {0.7f, 0}, {kIntroSeconds, 1}})},
  };
  return clip;
}

void BuildLogo(HomeScreen& screen) {
  engine::ui::RectTransform& holder =
      Widget(screen.Object(), "Logo", Centre(kLogoAt.x, kLogoAt.y), {700, 300});
  // Built whole before it wakes, so the logo finds its ball holder and trail.
  Make(holder.Object(), "LogoAnim", [&](engine::GameObject& logo) {
    Stretch(logo.AddComponent<engine::ui::RectTransform>());
    Label(logo, "Title", "QUIBBLY", Centre(0, 10), kTitleBox, kTitleSize, Role::ui_panelText)
        .SetRaycastTarget(false);
    auto& line = Panel(logo, "Line", Centre(-20, -75), kLineSize, Role::ui_accent, kLineSize.y / 2);
    for (float x : {-kLineSize.x / 2, kLineSize.x / 2}) {
      Panel(line.Object(), "End", Centre(x, 0), glm::vec2(kLineDot), Role::ui_panelText,
            kLineDot / 2);
    }
    glm::vec2 trailAt = kBallAt - kBallInTrail;
    auto& trail = Widget(logo, "Trail", Centre(trailAt.x, trailAt.y), kTrailSize, false,
                         [](engine::GameObject& object) {
                           auto& image = object.AddComponent<SvgImage>();
                           image.SetArt(LoadSvgSource("art/logo_trail.svg"));
                           image.SetType(engine::ui::ImageType::Filled);
                           image.SetFillMethod(engine::ui::FillMethod::Vertical);
                           image.SetRaycastTarget(false);
                           object.AddComponent<UIThemedElement>().element = Role::ui_superButton;
                         });
    auto& ball = Widget(logo, "Ball", Centre(kBallAt.x, kBallAt.y), glm::vec2(kBallHolder), false,
                        [](engine::GameObject& object) {
                          object.AddComponent<engine::ui::Image>();  // switched off by the logo
                        });
    auto& player = logo.AddComponent<engine::ClipPlayer>();
    player.AddClip(IntroClip());
    player.SetUnscaledTime(true);
    auto& anim = logo.AddComponent<MainMenuLogoAnim>();
    anim.trail = trail.Object().GetComponent<engine::ui::Image>();
    anim.ballTransform = &ball;
    screen.logoAnim = &anim;
  });
}

}  // namespace

void BuildHomeScreen(engine::GameObject& ui) {
  auto& screen = AddScreen<HomeScreen>(ui, "Home", UIMenus::Home);
  BuildLogo(screen);
  MainButton(screen, "OnClickPlay", Icon::Play, Centre(0, kPlayY), &HomeScreen::OnClickPlay);
  AddCustomiseBadge(RoundButton(screen, "OnClickCustomise", Icon::Customise,
                                Centre(-kSideButtonX, kSideButtonY),
                                &HomeScreen::OnClickCustomise));
  RoundButton(screen, "OnClickStats", Icon::Bars, Centre(kSideButtonX, kSideButtonY),
              &HomeScreen::OnClickStats);
  RoundButton(screen, "OnClickSettings", Icon::Settings, TopRight(-kCornerInset, -kCornerInset),
              &HomeScreen::OnClickSettings, kSmallButtonSize);
  PillButton(screen, "OnClickHowToPlay", "home_howToPlay", BottomLeft(kPillInset, kPillY),
             &HomeScreen::OnClickHowToPlay);
  PillButton(screen, "OnClickMoreGames", "home_moreGames", BottomRight(-kPillInset, kPillY),
             &HomeScreen::OnClickMoreGames);
  // The maker's pages: small, between the two pills.
  RoundButton(screen, "OnClickTwitter", Icon::Share, Bottom(-kSocialStep, kPillY),
              &HomeScreen::OnClickTwitter, kSmallButtonSize);
  RoundButton(screen, "OnClickFacebook", Icon::Heart, Bottom(0, kPillY),
              &HomeScreen::OnClickFacebook, kSmallButtonSize);
  RoundButton(screen, "OnClickYoutube", Icon::Star, Bottom(kSocialStep, kPillY),
              &HomeScreen::OnClickYoutube, kSmallButtonSize);
}

}  // namespace app
