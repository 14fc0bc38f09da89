/*
 * Builds the settings screen's object tree in one pass and hands the finished parts to
 * SettingsScreen as handlers and handles. BuildSettingsScreen adds the screen first, because the
 * later parts hang under its object, then copies two values from the game's config. Links go in a
 * column at x -230; the switches, social buttons and erase button share one at x 230. SoundSwitch
 * and EraseButton cover the buttons that need more than a plain click handler.
 */
#include "app/scenes/settings.h"

#include "app/game_config.h"
#include "app/templates/ui_kit.h"
#include "core/audio_toggle.h"
#include "engine/scene/service_store.h"
#include "engine/widgets/button.h"
#include "services/mail/support_email.h"
#include "ui/screens/hold_fill_button.h"
#include "ui/screens/settings_screen.h"
#include "ui/theming/ui_themed_element.h"
#include "ui/widgets/shape_art.h"

namespace app {

namespace {

// With its centre at y 45 and a height of 470, the panel runs from y -190 to 280. The version
// line's box reaches down to -168, so a shorter or higher panel would leave it outside.
constexpr glm::vec2 kPanelSize{960, 470};
constexpr float kPanelY = 45;
constexpr float kLinkColumnX = -230;
constexpr float kSwitchColumnX = 230;
constexpr float kRowStep = 78;
constexpr float kTopRowY = 200;
constexpr glm::vec2 kMusicPillSize{260, 74};
constexpr float kSwitchStep = 130;
constexpr float kSocialStep = 100;
constexpr float kEraseSize = 110;
constexpr float kEraseY = -95;
constexpr float kRimWidth = 6;
constexpr float kIconShare = 0.5f;  // of the button's size
constexpr float kVersionY = -150;
constexpr glm::vec2 kVersionBox{300, 36};
constexpr float kVersionText = 26;

// A round button whose pictogram shows the volume's state: the pictogram when on, the
// pictogram dimmed under a cross when off.
void SoundSwitch(SettingsScreen& screen, const char* name, Icon icon, Place place,
                 SoundMusicToggle::SoundMusicToggleMode mode) {
  // The click handler stays empty here because the toggle it has to call doesn't exist yet; the
  // listener is added at the end instead.
  ButtonParts parts = RoundButton(screen.Object(), name, icon, place, std::function<void()>());
  engine::GameObject& object = parts.feel->Object();
  auto* toggle = &object.AddComponent<SoundMusicToggle>();
  toggle->mode = mode;
  // The button's own pictogram doubles as the "on" picture, so only the "off" one has to be built
  // below.
  toggle->onImage = parts.icon->Object().GetHandle();
  auto& off = Widget(object, "Off", Centre(0, 0), glm::vec2(kRoundButtonSize), false);
  Picture(off.Object(), icon, Centre(0, 0), kRoundButtonSize * kIconShare, Role::ui_panelText2);
  Picture(off.Object(), Icon::Close, Centre(0, 0), kRoundButtonSize * 0.7f, Role::ui_icon);
  toggle->offImage = off.Object().GetHandle();
  // The listener holds a handle, not the raw pointer, so a click that comes after the toggle is
  // gone finds null and does nothing.
  engine::Handle<SoundMusicToggle> target(toggle);
  parts.button->OnClick().AddListener([target, mode] {
    SoundMusicToggle* live = target.Get();
    if (!live) return;
    if (mode == SoundMusicToggle::SoundMusicToggleMode::Music) {
      live->ToggleMusic();
    } else {
      live->ToggleSound();
    }
  });
}

// The erase button: it fires only after a two-second press, its fill rising meanwhile.
void EraseButton(SettingsScreen& screen, Place place) {
  kit_detail::ButtonLook look;
  look.size = glm::vec2(kEraseSize);
  look.radius = kEraseSize / 2;
  look.face = Role::ui_button;
  // Filled in by addFeel, then read by decorate and again after BuildButton. This relies on
  // BuildButton calling addFeel before decorate, and both before it returns; the lambdas capture
  // this local by reference, so they must not be kept for later.
  HoldFillButton* hold = nullptr;
  look.addFeel = [&hold](engine::GameObject& object) -> UIButton& {
    hold = &object.AddComponent<HoldFillButton>();
    hold->targetTransform =
        engine::Handle<engine::ui::RectTransform>(object.GetComponent<engine::ui::RectTransform>());
    return *hold;
  };
  look.decorate = [&hold](ButtonParts& parts) {
    // The fill is smaller than the face by the rim on both sides: 110 - 2 * 6 = 98, drawn with
    // radius 49, so it is a circle with a ring of face 6 units wide round it.
    glm::vec2 inner = glm::vec2(kEraseSize - 2 * kRimWidth);
    auto& fill = Widget(parts.face->Object(), "Fill", Centre(0, 0), inner, false,
                        [&](engine::GameObject& object) {
                          auto& image = object.AddComponent<SvgImage>();
                          image.SetArt(RoundedRectArt(inner, inner.x / 2));
                          image.SetType(engine::ui::ImageType::Filled);
                          image.SetFillMethod(engine::ui::FillMethod::Vertical);
                          // Starts empty; the hold button gets this image as its target below.
                          image.SetFillAmount(0);
                          // The fill lies over the face, so it must not take the press meant for
                          // the button.
                          image.SetRaycastTarget(false);
                          object.AddComponent<UIThemedElement>().element = Role::ui_accent;
                        });
    hold->targetImage = engine::Handle<engine::ui::Image>(fill.Object().GetComponent<SvgImage>());
    parts.icon = &Picture(parts.face->Object(), Icon::Skull, Centre(0, 0), kEraseSize * kIconShare);
  };
  kit_detail::BuildButton(screen.Object(), "ResetGameData", place, look, {});
  // The reset hangs on the completed hold, not on a click. It can be set only now, since
  // BuildButton creates the component.
  hold->onHeld = Handler(screen, &SettingsScreen::ResetGameData);
}

}  // namespace

void BuildSettingsScreen(engine::GameObject& ui) {
  auto& screen = AddScreen<SettingsScreen>(ui, "Settings", UIMenus::Settings);
  // Without a GameConfig service the support address and web host keep whatever they had, and the
  // screen is still built.
  if (const auto* config = engine::Services().Find<GameConfig>()) {
    SupportEmail::SetSupportAddress(config->supportAddress);
    screen.webHost = config->webHost;
  }
  Panel(screen.Object(), "Panel", Centre(0, kPanelY), kPanelSize);

  // The link rows step down from here: 200, 122, then 44. Each call lowers y inside its own
  // argument, so reordering the calls reorders the rows.
  float y = kTopRowY;
  PillButton(screen, "OnClickLanguages", "settings_language", Centre(kLinkColumnX, y),
             &SettingsScreen::OnClickLanguages);
  PillButton(screen, "OnClickSupport", "settings_supportHelp", Centre(kLinkColumnX, y -= kRowStep),
             &SettingsScreen::OnClickSupport);
  PillButton(screen, "OnClickCredits", "settings_credits", Centre(kLinkColumnX, y -= kRowStep),
             &SettingsScreen::OnClickCredits);
  // Placed from the last row without changing y: 44 - 78 - 10 = -44. The extra 10 sets this pill a
  // little apart from the links above.
  PillButton(screen.Object(), "OnClickMusic", "settings_musicBy",
             Centre(kLinkColumnX, y - kRowStep - 10),
             Handler(screen, &SettingsScreen::OnClickMusic), kMusicPillSize);

  SoundSwitch(screen, "ToggleSound", Icon::Sound,
              Centre(kSwitchColumnX - kSwitchStep / 2, kTopRowY - 20),
              SoundMusicToggle::SoundMusicToggleMode::Sound);
  SoundSwitch(screen, "ToggleMusic", Icon::Music,
              Centre(kSwitchColumnX + kSwitchStep / 2, kTopRowY - 20),
              SoundMusicToggle::SoundMusicToggleMode::Music);
  // Two rows and 10 units below the top row: 200 - 156 - 10 = 34, with buttons at x 130, 230 and
  // 330.
  float socialY = kTopRowY - 2 * kRowStep - 10;
  RoundButton(screen, "OnClickTwitter", Icon::Share, Centre(kSwitchColumnX - kSocialStep, socialY),
              &SettingsScreen::OnClickTwitter, kSmallButtonSize);
  RoundButton(screen, "OnClickFacebook", Icon::Heart, Centre(kSwitchColumnX, socialY),
              &SettingsScreen::OnClickFacebook, kSmallButtonSize);
  RoundButton(screen, "OnClickWeb", Icon::Info, Centre(kSwitchColumnX + kSocialStep, socialY),
              &SettingsScreen::OnClickWeb, kSmallButtonSize);
  EraseButton(screen, Centre(kSwitchColumnX, kEraseY));

  screen.version =
      engine::Handle<UIText>(&Label(screen.Object(), "Version", "", Centre(0, kVersionY),
                                    kVersionBox, kVersionText, Role::ui_panelText2));
}

}  // namespace app
