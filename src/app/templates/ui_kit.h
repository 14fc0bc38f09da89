// The small kit every screen is built from: the UI root, a screen, a main button, a
// round button, a pill button, a tile, a panel, a label and a picture. A layout made of
// these reads as a description of the picture, and every screen changes with the kit.
//
//   auto& screen = AddScreen<HomeScreen>(ui, "Home", UIMenus::Home);
//   MainButton(screen, "OnClickPlay", Icon::Play, Centre(0, -115), &HomeScreen::OnClickPlay);
//   RoundButton(screen, "OnClickStats", Icon::Bars, Centre(197, -130), &HomeScreen::OnClickStats);
//
// A button's object is named after its handler, which is how the lab taps it. Every
// button sounds and reacts to the press, and every widget tweens in as its screen
// opens and out as it closes. Colours come from theme roles only.
#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <string>

#include "content/d_theme.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/rect_transform.h"
#include "ui/framework/ui_menus.h"
#include "ui/framework/ui_screen_base.h"
#include "ui/widgets/svg_image.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_text.h"

class TweenableElement;

namespace app {

using Role = DTheme::ThemeElement;

// The pictograms in assets/art/icons/, one SVG in white each.
enum class Icon {
  Play,
  Back,
  Pause,
  Settings,
  Stats,
  Bars,
  Customise,
  Home,
  Replay,
  Next,
  Lock,
  Sound,
  Music,
  Language,
  Trophy,
  Star,
  Crown,
  Coin,
  Info,
  Mail,
  Heart,
  Share,
  Grid,
  Skull,
  Clock,
  Infinity,
  Close,
  Check,
};
// "art/icons/play.svg" and so on.
std::string IconPath(Icon icon);

// Where a widget stands: a point of its parent (the anchor) and an offset from it in
// canvas units, y up. Edge anchors keep corner buttons in their corners from 4:3 to
// 21:9.
struct Place {
  glm::vec2 anchor{0.5f};
  glm::vec2 offset{0};
};
Place Centre(float x, float y);
Place Top(float x, float y);
Place Bottom(float x, float y);
Place Left(float x, float y);
Place Right(float x, float y);
Place TopLeft(float x, float y);
Place TopRight(float x, float y);
Place BottomLeft(float x, float y);
Place BottomRight(float x, float y);

// Sizes of the kit, in canvas units.
inline constexpr float kMainButtonSize = 150;
inline constexpr float kRoundButtonSize = 92;
inline constexpr float kSmallButtonSize = 64;
inline constexpr glm::vec2 kPillSize{210, 50};
inline constexpr float kPanelRadius = 18;
inline constexpr float kFooterHeight = 84;

// The UI root "UI": the canvas with its camera, the event system, the screen manager
// and the footer bar. Screens go below it (AddScreen); the footer stays on top.
engine::GameObject& BuildUiRoot(engine::World& world);

// The holder of the screens below the UI root (the root itself when there is none).
engine::GameObject& ScreensOf(engine::GameObject& ui);

// Widget that fills its parent.
void Stretch(engine::ui::RectTransform& rect);

// A full screen of class T, registered under `menu` and closed until it is opened.
template <typename T>
T& AddScreen(engine::GameObject& ui, std::string name, UIMenus menu) {
  T* made = nullptr;
  engine::Template blueprint{std::move(name), [&](engine::GameObject& root) {
                               Stretch(root.AddComponent<engine::ui::RectTransform>());
                               root.AddComponent<engine::ui::CanvasGroup>();
                               made = &root.AddComponent<T>();
                               made->menuType = menu;
                             }};
  ui.GetWorld().Instantiate(blueprint, &ScreensOf(ui));
  return *made;
}

// Builds an object under `parent` with waking held back until `build` has set every
// field, as the engine's templates do.
engine::GameObject& Make(engine::GameObject& parent, std::string name,
                         const std::function<void(engine::GameObject&)>& build);

// A plain widget under `parent`, placed and sized, that tweens with its screen; `fill`
// adds what it shows before it wakes.
engine::ui::RectTransform& Widget(engine::GameObject& parent, std::string name, Place place,
                                  glm::vec2 size, bool tweens = true,
                                  const std::function<void(engine::GameObject&)>& fill = {});

// A flat rounded panel in a colour role.
engine::ui::RectTransform& Panel(engine::GameObject& parent, std::string name, Place place,
                                 glm::vec2 size, Role role = Role::ui_panel,
                                 float radius = kPanelRadius);

// Text: a figure or a name as given, or a row of the copy table in the current language.
UIText& Label(engine::GameObject& parent, std::string name, std::string text, Place place,
              glm::vec2 size, float fontSize, Role role = Role::ui_panelText);
UIText& CopyLabel(engine::GameObject& parent, std::string name, std::string copyKey, Place place,
                  glm::vec2 size, float fontSize, Role role = Role::ui_panelText);

// A pictogram in a colour role.
SvgImage& Picture(engine::GameObject& parent, Icon icon, Place place, float size,
                  Role role = Role::ui_icon);

// A grow-and-settle flash from `fromScale`, which plays only when asked.
TweenableElement& Flash(engine::GameObject& object, float fromScale);

// The parts of a built button, for screens that change it afterwards.
struct ButtonParts {
  engine::GameObject* holder = nullptr;  // tweens with the screen
  UIButton* feel = nullptr;              // on the object named after the handler
  engine::ui::Button* button = nullptr;
  SvgImage* face = nullptr;
  SvgImage* icon = nullptr;
};

// The bright pulsing disc of a screen's one main action.
ButtonParts MainButton(engine::GameObject& parent, std::string name, Icon icon, Place place,
                       std::function<void()> onClick);
// A disc with a pictogram: the other actions of a screen.
ButtonParts RoundButton(engine::GameObject& parent, std::string name, Icon icon, Place place,
                        std::function<void()> onClick, float size = kRoundButtonSize);
// A pill with a line of copy ("HOW TO PLAY").
ButtonParts PillButton(engine::GameObject& parent, std::string name, std::string copyKey,
                       Place place, std::function<void()> onClick, glm::vec2 size = kPillSize);
// A rounded square in a colour role that presses in when held; Feel is TweenButton or
// one derived from it (level and customise tiles).
template <typename Feel = TweenButton>
ButtonParts Tile(engine::GameObject& parent, std::string name, Place place, glm::vec2 size,
                 Role role, std::function<void()> onClick);

// The same with a screen's handler: MainButton(screen, "OnClickPlay", ...,
// &HomeScreen::OnClickPlay).
template <typename S>
std::function<void()> Handler(S& screen, void (S::*handler)()) {
  engine::Handle<S> target(&screen);
  return [target, handler] {
    if (S* live = target.Get()) (live->*handler)();
  };
}
template <typename S>
ButtonParts MainButton(S& screen, std::string name, Icon icon, Place place, void (S::*handler)()) {
  return MainButton(screen.Object(), std::move(name), icon, place, Handler(screen, handler));
}
template <typename S>
ButtonParts RoundButton(S& screen, std::string name, Icon icon, Place place, void (S::*handler)(),
                        float size = kRoundButtonSize) {
  return RoundButton(screen.Object(), std::move(name), icon, place, Handler(screen, handler), size);
}
template <typename S>
ButtonParts PillButton(S& screen, std::string name, std::string copyKey, Place place,
                       void (S::*handler)()) {
  return PillButton(screen.Object(), std::move(name), std::move(copyKey), place,
                    Handler(screen, handler));
}

namespace kit_detail {
// What differs between the kit's buttons.
struct ButtonLook {
  glm::vec2 size{0};
  float radius = 0;
  Role face = Role::ui_button;
  const char* soundId = "UI_Positive";
  std::function<UIButton&(engine::GameObject&)> addFeel;
  std::function<void(ButtonParts&)> decorate;  // the pictogram or the text on the face
};
// The holder, and on it the button's own object with its feel, rim, face, sound and click.
ButtonParts BuildButton(engine::GameObject& parent, const std::string& name, Place place,
                        const ButtonLook& look, const std::function<void()>& onClick);
}  // namespace kit_detail

template <typename Feel>
ButtonParts Tile(engine::GameObject& parent, std::string name, Place place, glm::vec2 size,
                 Role role, std::function<void()> onClick) {
  kit_detail::ButtonLook look;
  look.size = size;
  look.radius = kPanelRadius;
  look.face = role;
  look.addFeel = [](engine::GameObject& object) -> UIButton& {
    return object.AddComponent<Feel>();
  };
  return kit_detail::BuildButton(parent, name, place, look, onClick);
}

}  // namespace app
