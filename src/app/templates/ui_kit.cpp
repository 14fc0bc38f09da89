/*
 * Assembles the game's interface in code: a root with its own camera and canvas, and helpers that
 * add placed widgets, labels, pictures and buttons below it. Most helpers go through Widget, which
 * places an object using Make, and Make runs the caller's build function before it returns. That
 * is why the helpers can capture locals by reference and hand back references to what was built.
 * Buttons are described by a ButtonLook, which BuildButton turns into a slot, a rim and a face.
 * BuildUiRoot comes first, as it creates the canvas, the screen manager, the parent for screens
 * and the footer.
 */
#include "app/templates/ui_kit.h"

#include <array>
#include <utility>

#include "engine/graphics/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "text/translation_element.h"
#include "text/ui_root.h"
#include "ui/framework/footer_bar.h"
#include "ui/framework/ui_screen_manager.h"
#include "ui/theming/ui_button_themed_element.h"
#include "ui/theming/ui_contrast_themed_element.h"
#include "ui/widgets/shape_art.h"
#include "ui/widgets/shrink_button.h"
#include "ui/widgets/small_widgets.h"
#include "ui/widgets/tweenable_element.h"

namespace app {

namespace {

// The UI is drawn by a camera of its own, far from the world, on a layer of its own,
// so the game camera never shows it.
constexpr int kUiLayer = 31;
constexpr glm::vec2 kUiOrigin{0, 100000};
constexpr float kUiCameraDepth = 10;

constexpr float kRimWidth = 5;       // the ui_panel2 ring around a button
constexpr float kIconShare = 0.46f;  // pictogram size over button size
constexpr float kPillTextSize = 22;
constexpr float kPressedScale = 0.85f;
constexpr float kFooterEdge = 56;  // from the screen's side to a footer button's centre
constexpr float kFooterIcon = 40;
constexpr float kFooterText = 30;
constexpr float kFooterArtWidth = 1600;  // stretched along the bottom; square corners
constexpr float kCoinFlashScale = 1.6f;
constexpr float kSmallestTextShare = 0.5f;  // long words shrink to half size at most
constexpr const char* kClickSound = "UI_Positive";
constexpr const char* kBackSound = "UI_Negative";

// The order must match the Icon enum, because IconPath uses the enum's value as the index here.
constexpr std::array<const char*, 28> kIconFiles = {
    "play",   "back",   "pause", "settings", "stats",    "bars",  "customise",
    "home",   "replay", "next",  "lock",     "sound",    "music", "language",
    "trophy", "star",   "crown", "coin",     "info",     "mail",  "heart",
    "share",  "grid",   "skull", "clock",    "infinity", "close", "check",
};
// Check has to stay the last icon: its value plus one must equal the 28 names. This catches a name
// left out or added, but not two names in the wrong order.
static_assert(kIconFiles.size() == static_cast<size_t>(Icon::Check) + 1);

Place At(glm::vec2 anchor, float x, float y) { return {anchor, {x, y}}; }

// Screen contents slide out from the centre, grow and fade in as their screen opens.
void AddTween(engine::GameObject& object) {
  auto& tween = object.AddComponent<TweenableElement>();
  // Position keeps its default curve name, while scale and fade each name theirs.
  tween.tweenPosition.isUsed = true;
  tween.tweenScale.isUsed = true;
  tween.tweenScale.animationCurveName = "Scale";
  tween.tweenCanvasGroup.isUsed = true;
  tween.tweenCanvasGroup.animationCurveName = "CanvasGroup";
}

// An SVG picture that takes touches or not, in a colour role.
SvgImage& ArtImage(engine::GameObject& object, std::shared_ptr<const SvgSource> art, Role role,
                   bool touchable) {
  auto& image = object.AddComponent<SvgImage>();
  image.SetArt(std::move(art));
  image.SetRaycastTarget(touchable);
  // The picture itself is given no colour here; the themed element holds the role it is painted
  // in.
  object.AddComponent<UIThemedElement>().element = role;
  return image;
}

// Like ArtImage, but with a second role for the disabled state and a handle to the button. The
// handle lets a picture on a child object, such as the face or the icon, follow a button that sits
// on its parent.
SvgImage& ButtonArt(engine::GameObject& object, std::shared_ptr<const SvgSource> art, Role role,
                    Role disabled, UIButton& feel, bool touchable) {
  auto& image = object.AddComponent<SvgImage>();
  image.SetArt(std::move(art));
  image.SetRaycastTarget(touchable);
  auto& themed = object.AddComponent<UIButtonThemedElement>();
  themed.element = role;
  themed.disabledElement = disabled;
  themed.button = engine::Handle<UIButton>(&feel);
  return image;
}

// Fills the parent except for an inset on all four sides. Offsets are measured from the anchored
// corners, so the upper right one is negative: an inset of 5 in a parent 100 wide leaves 90.
engine::ui::RectTransform& StretchedChild(engine::GameObject& parent, std::string name,
                                          float inset) {
  engine::GameObject& child = parent.CreateChild(std::move(name));
  auto& rect = child.AddComponent<engine::ui::RectTransform>();
  // Stretch must come before the offsets are set, because it resets both to zero.
  Stretch(rect);
  rect.SetOffsetMin({inset, inset});
  rect.SetOffsetMax({-inset, -inset});
  return rect;
}

// Sets only the size. Anchors and position stay at the RectTransform's defaults, so the child is
// centred only as long as those mean the parent's middle.
engine::ui::RectTransform& CentredChild(engine::GameObject& parent, std::string name,
                                        glm::vec2 size) {
  engine::GameObject& child = parent.CreateChild(std::move(name));
  auto& rect = child.AddComponent<engine::ui::RectTransform>();
  rect.SetSizeDelta(size);
  return rect;
}

// Text shrinks to fit its box, down to half the asked size: 30 may drop to 15 but not below. It
// ignores touches, so a label on a button doesn't take the button's presses.
void TextLook(UIText& label, float fontSize) {
  label.SetFontSize(fontSize);
  label.SetAutoSize(true);
  label.SetFontSizeRange({fontSize * kSmallestTextShare, fontSize});
  label.SetRaycastTarget(false);
}

// Shared by Label, which passes text and an empty key, and CopyLabel, which passes a key and empty
// text. Only a label with a key gets a TranslationElement, so plain text such as a number is not
// tied to a translation.
UIText& LabelWith(engine::GameObject& parent, std::string name, std::string text,
                  std::string copyKey, Place place, glm::vec2 size, float fontSize, Role role,
                  bool tweens = true) {
  UIText* made = nullptr;
  Widget(parent, std::move(name), place, size, tweens, [&](engine::GameObject& object) {
    made = &object.AddComponent<UIText>();
    TextLook(*made, fontSize);
    // The text is moved out of the parameter, so this function must run just once for each label.
    made->SetText(std::move(text));
    object.AddComponent<UIThemedElement>().element = role;
    if (!copyKey.empty()) object.AddComponent<TranslationElement>().translationID = copyKey;
  });
  return *made;
}

std::shared_ptr<const SvgSource> IconArt(Icon icon) { return LoadSvgSource(IconPath(icon)); }

ButtonParts RoundWithIcon(engine::GameObject& parent, std::string name, Icon icon, Place place,
                          std::function<void()> onClick, float size, Role face, bool pulses) {
  kit_detail::ButtonLook look;
  look.size = {size, size};
  // Half the side as corner radius turns the square into a circle.
  look.radius = size / 2;
  look.face = face;
  look.soundId = icon == Icon::Back ? kBackSound : kClickSound;
  look.addFeel = [pulses](engine::GameObject& object) -> UIButton& {
    if (pulses) {
      // The main button throbs with the others and squashes while held.
      object.AddComponent<PulseButton>();
      return object.AddComponent<TweenButton>();
    }
    auto& shrink = object.AddComponent<ShrinkButton>();
    // The RectTransform is already there, because BuildButton creates the object with
    // StretchedChild before it calls addFeel. The button's own rect shrinks, not the slot around
    // it.
    shrink.targetTransform =
        engine::Handle<engine::ui::RectTransform>(object.GetComponent<engine::ui::RectTransform>());
    shrink.pressedScale = kPressedScale;
    return shrink;
  };
  look.decorate = [icon, size](ButtonParts& parts) {
    // The icon hangs on the button object beside the face, so it is pressed and scaled along with
    // it. It takes 46% of the button's size, 46 for a button of 100, and lets touches through to
    // the rim.
    auto& iconRect = CentredChild(parts.feel->Object(), "Icon", glm::vec2(size * kIconShare));
    parts.icon = &ButtonArt(iconRect.Object(), IconArt(icon), Role::ui_icon, Role::ui_panelText2,
                            *parts.feel, false);
  };
  return kit_detail::BuildButton(parent, name, place, look, onClick);
}

// The footer: a strip along the bottom with the back button, the coin total and, for
// the set levels, the finished levels and the crowns.
void BuildFooter(engine::GameObject& ui) {
  // Builds everything under one stretched root and stores handles in FooterBar as it goes, so the
  // bar can update its texts without searching for them by name.
  Make(ui, "FooterBar", [](engine::GameObject& root) {
    Stretch(root.AddComponent<engine::ui::RectTransform>());
    auto& bar = root.AddComponent<FooterBar>();
    auto& strip = Widget(root, "Footer", Bottom(0, 0), {0, kFooterHeight}, false,
                         [](engine::GameObject& object) {
                           // The strip takes touches, so a tap between its widgets doesn't reach
                           // whatever lies beneath the footer.
                           ArtImage(object, RoundedRectArt({kFooterArtWidth, kFooterHeight}, 0),
                                    Role::ui_panel, true);
                         });
    // Widget pinned the strip to a single point; this spreads it along the whole bottom edge. With
    // the anchors apart, the width of 0 passed above means no wider or narrower than the parent,
    // and the pivot at the bottom makes the strip rise from the edge by kFooterHeight.
    strip.SetAnchors({0, 0}, {1, 0});
    strip.SetPivot({0.5f, 0});
    bar.footerTransform = engine::Handle<engine::ui::RectTransform>(&strip);
    engine::GameObject& footer = strip.Object();

    RoundButton(footer, "BackButtonClicked", Icon::Back, Left(kFooterEdge, 0),
                Handler(bar, &FooterBar::BackButtonClicked), kSmallButtonSize);

    auto& coins = Widget(footer, "Coin", Right(-kFooterEdge + 10, 0), glm::vec2(kFooterIcon), false,
                         [](engine::GameObject& object) {
                           auto& image = object.AddComponent<SvgImage>();
                           image.SetArt(IconArt(Icon::Coin));
                           image.SetRaycastTarget(false);
                           // In a theme whose accent is the footer's own colour, the coin
                           // takes the pickups' colour, as it has in a run.
                           auto& themed = object.AddComponent<UIContrastThemedElement>();
                           themed.element = Role::ui_accent;
                           themed.surfaceElement = Role::ui_panel;
                           themed.fallbackElement = Role::g_pickup;
                           Flash(object, kCoinFlashScale);
                         });
    // Widget was told not to add a tween of its own, so the one found here is the tween that Flash
    // added.
    bar.animatedDiamond =
        engine::Handle<TweenableElement>(coins.Object().GetComponent<TweenableElement>());
    // The box is centred 140 in from the right and is 120 wide, so it ends 80 in. The coin,
    // centred 46 in and 40 wide, starts 66 in, which leaves a gap of 14. Right alignment lets
    // longer totals grow away from the coin.
    UIText& coinText = LabelWith(footer, "CoinText", "0", {}, Right(-kFooterEdge - 84, 0),
                                 {120, kFooterIcon}, kFooterText, Role::ui_panelText, false);
    coinText.SetAlignment(engine::HorizontalAlign::Right, engine::VerticalAlign::Middle);
    bar.coinText = engine::Handle<engine::ui::Text>(&coinText);

    // The level and crown counters share this parent, so one handle is enough to show or hide them
    // together. Their offsets are measured from its centre.
    auto& extra = Widget(footer, "ExtraInfo", Centre(0, 0), {320, kFooterIcon}, false);
    bar.extraInfoRoot = extra.Object().GetHandle();
    Widget(extra.Object(), "LevelsIcon", Centre(-120, 0), glm::vec2(kFooterIcon * 0.8f), false,
           [](engine::GameObject& object) {
             ArtImage(object, IconArt(Icon::Grid), Role::ui_panelText, false);
           });
    bar.completedLevelText = engine::Handle<engine::ui::Text>(
        &LabelWith(extra.Object(), "CompletedLevels", "", {}, Centre(-50, 0), {110, kFooterIcon},
                   kFooterText, Role::ui_panelText, false));
    Widget(extra.Object(), "CrownIcon", Centre(40, 0), glm::vec2(kFooterIcon), false,
           [](engine::GameObject& object) {
             ArtImage(object, IconArt(Icon::Crown), Role::ui_crown, false);
           });
    bar.perfectLevelText = engine::Handle<engine::ui::Text>(
        &LabelWith(extra.Object(), "PerfectLevels", "", {}, Centre(100, 0), {80, kFooterIcon},
                   kFooterText, Role::ui_panelText, false));
  });
}

}  // namespace

engine::GameObject& BuildUiRoot(engine::World& world) {
  engine::GameObject& ui = world.CreateObject(kUiRootName);
  ui.SetLayer(kUiLayer);
  ui.GetTransform().SetPosition(kUiOrigin);
  // Only the UI's own camera draws its layer: the game camera, already in the scene,
  // would otherwise draw the canvas again in world units, each widget near the middle
  // of the screen blown up over the whole view.
  for (engine::Camera* other : world.FindAll<engine::Camera>(true)) {
    other->SetCullingMask(other->CullingMask() & ~(1u << kUiLayer));
  }
  // The UI camera is added after the loop, which would otherwise clear the UI layer from its mask
  // as well.
  auto& camera = ui.AddComponent<engine::Camera>();
  // Without a background the UI camera leaves the game's picture visible around the widgets.
  camera.SetBackground(std::nullopt);
  camera.SetDepth(kUiCameraDepth);
  camera.SetCullingMask(1u << kUiLayer);
  auto& canvas = ui.AddComponent<engine::ui::Canvas>();
  canvas.SetCamera(&camera);
  // The manager sits below the root, so hiding its parent hides every screen.
  ui.CreateChild("ScreenManager").AddComponent<UIScreenManager>();
  world.CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();

  Stretch(ui.CreateChild("Screens").AddComponent<engine::ui::RectTransform>());
  BuildFooter(ui);
  // This relies on the steps above: the manager must exist before Instance() is used, and
  // BuildFooter must have run for Find to return the bar.
  UIScreenManager::Instance().footerBar = ui.Find("FooterBar")->GetHandle();
  return ui;
}

// The enum's value is the index: Icon::Check is 27 and gives art/icons/check.svg.
std::string IconPath(Icon icon) {
  return std::string("art/icons/") + kIconFiles[static_cast<size_t>(icon)] + ".svg";
}

// The anchor is a fraction of the parent, from (0, 0) at the lower left to (1, 1) at the upper
// right, and x and y are added from that point. An offset into the parent is therefore negative at
// the right and top: Right(-56, 0) lies 56 in from the right side, halfway up.
Place Centre(float x, float y) { return At({0.5f, 0.5f}, x, y); }
Place Top(float x, float y) { return At({0.5f, 1}, x, y); }
Place Bottom(float x, float y) { return At({0.5f, 0}, x, y); }
Place Left(float x, float y) { return At({0, 0.5f}, x, y); }
Place Right(float x, float y) { return At({1, 0.5f}, x, y); }
Place TopLeft(float x, float y) { return At({0, 1}, x, y); }
Place TopRight(float x, float y) { return At({1, 1}, x, y); }
Place BottomLeft(float x, float y) { return At({0, 0}, x, y); }
Place BottomRight(float x, float y) { return At({1, 0}, x, y); }

// Anchors on opposite corners with zero offsets make the rect take its parent's size and follow it
// when it changes.
void Stretch(engine::ui::RectTransform& rect) {
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

// Falls back to the given object when it has no "Screens" child, so callers get a usable parent
// either way.
engine::GameObject& ScreensOf(engine::GameObject& ui) {
  engine::GameObject* screens = ui.Find("Screens");
  return screens ? *screens : ui;
}

// Wraps the build function in a template used for this one object. Callers depend on it having run
// by the time this returns, as Widget does when it dereferences the pointer set inside.
engine::GameObject& Make(engine::GameObject& parent, std::string name,
                         const std::function<void(engine::GameObject&)>& build) {
  return parent.GetWorld().Instantiate(engine::Template{std::move(name), build}, &parent);
}

// Both anchors are the same point, so size is the widget's real size whatever the parent measures.
// With tweens set, the widget also joins the screen's opening animation; parts that should hold
// still, such as the footer's, pass false.
engine::ui::RectTransform& Widget(engine::GameObject& parent, std::string name, Place place,
                                  glm::vec2 size, bool tweens,
                                  const std::function<void(engine::GameObject&)>& fill) {
  engine::ui::RectTransform* made = nullptr;
  Make(parent, std::move(name), [&](engine::GameObject& object) {
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchors(place.anchor, place.anchor);
    rect.SetAnchoredPosition(place.offset);
    rect.SetSizeDelta(size);
    if (tweens) {
      // The CanvasGroup is added ahead of the tween, which looks for one.
      object.AddComponent<engine::ui::CanvasGroup>();
      AddTween(object);
    }
    // The fill runs last, so it can find the rect and any tween on the object. It may be empty, as
    // for the footer's ExtraInfo group.
    if (fill) fill(object);
    made = &rect;
  });
  return *made;
}

// The background takes touches, so they don't fall through the panel to what lies behind it. Its
// art is drawn at the panel's own size, which keeps the corner radius true.
engine::ui::RectTransform& Panel(engine::GameObject& parent, std::string name, Place place,
                                 glm::vec2 size, Role role, float radius) {
  return Widget(parent, std::move(name), place, size, true, [&](engine::GameObject& object) {
    ArtImage(object, RoundedRectArt(size, radius), role, true);
  });
}

UIText& Label(engine::GameObject& parent, std::string name, std::string text, Place place,
              glm::vec2 size, float fontSize, Role role) {
  return LabelWith(parent, std::move(name), std::move(text), {}, place, size, fontSize, role);
}

UIText& CopyLabel(engine::GameObject& parent, std::string name, std::string copyKey, Place place,
                  glm::vec2 size, float fontSize, Role role) {
  return LabelWith(parent, std::move(name), {}, std::move(copyKey), place, size, fontSize, role);
}

// A square icon that lets touches through, so it can lie on top of something that is pressed.
SvgImage& Picture(engine::GameObject& parent, Icon icon, Place place, float size, Role role) {
  SvgImage* made = nullptr;
  Widget(parent, "Picture", place, glm::vec2(size), true,
         [&](engine::GameObject& object) { made = &ArtImage(object, IconArt(icon), role, false); });
  return *made;
}

// Adds a scale tween that stays idle when the object is enabled and when screens change, so it
// plays only when code starts it. It jumps to fromScale and settles at 1; the footer's coin starts
// from 1.6.
TweenableElement& Flash(engine::GameObject& object, float fromScale) {
  object.AddComponent<engine::ui::CanvasGroup>();  // the tween looks for one, used or not
  auto& flash = object.AddComponent<TweenableElement>();
  flash.playOnEnable = false;
  flash.playOnScreenTransition = false;
  flash.tweenScale.isUsed = true;
  flash.tweenScale.isScreenTransition = false;
  flash.tweenScale.animationCurveName = "Scale";
  flash.tweenScale.scaleFrom = fromScale;
  flash.tweenScale.scaleTo = 1;
  return flash;
}

namespace kit_detail {

// The slot holds the placement and the screen tween, and the button inside it holds the press
// effect, so the two can scale at the same time without overwriting each other. The look must
// supply addFeel, which is called unchecked; decorate and onClick may be empty.
ButtonParts BuildButton(engine::GameObject& parent, const std::string& name, Place place,
                        const ButtonLook& look, const std::function<void()>& onClick) {
  ButtonParts parts;
  Widget(parent, name + "Slot", place, look.size, true, [&](engine::GameObject& holder) {
    parts.holder = &holder;
    auto& own = StretchedChild(holder, name, 0);
    engine::GameObject& object = own.Object();
    parts.button = &object.AddComponent<engine::ui::Button>();
    // The feel has to exist before any art is added, because ButtonArt stores a handle to it.
    parts.feel = &look.addFeel(object);
    object.AddComponent<ButtonSoundElement>().soundID = look.soundId;
    if (onClick) parts.button->OnClick().AddListener(onClick);
    // The rim takes the touches; the face and what it shows sit on it.
    ButtonArt(object, RoundedRectArt(look.size, look.radius), Role::ui_panel2, Role::ui_panel2,
              *parts.feel, true);
    // The face is inset by the rim's width and its radius drops by as much, which keeps the ring
    // even: a button of 100 with radius 50 gets a face of 90 with radius 45.
    auto& face = StretchedChild(object, "Face", kRimWidth);
    parts.face = &ButtonArt(face.Object(),
                            RoundedRectArt(look.size - 2 * kRimWidth, look.radius - kRimWidth),
                            look.face, Role::ui_panel, *parts.feel, false);
    // Called last, when the holder, button, feel and face are all filled in. The icon part is set
    // only by a decorate that makes one.
    if (look.decorate) look.decorate(parts);
  });
  return parts;
}

}  // namespace kit_detail

ButtonParts MainButton(engine::GameObject& parent, std::string name, Icon icon, Place place,
                       std::function<void()> onClick) {
  return RoundWithIcon(parent, std::move(name), icon, place, std::move(onClick), kMainButtonSize,
                       Role::ui_superButton, true);
}

ButtonParts RoundButton(engine::GameObject& parent, std::string name, Icon icon, Place place,
                        std::function<void()> onClick, float size) {
  return RoundWithIcon(parent, std::move(name), icon, place, std::move(onClick), size,
                       Role::ui_button, false);
}

// Half the height as radius gives fully round ends. Face colour and click sound are not set here,
// so they come from ButtonLook's defaults.
ButtonParts PillButton(engine::GameObject& parent, std::string name, std::string copyKey,
                       Place place, std::function<void()> onClick, glm::vec2 size) {
  kit_detail::ButtonLook look;
  look.size = size;
  look.radius = size.y / 2;
  look.addFeel = [](engine::GameObject& object) -> UIButton& {
    auto& shrink = object.AddComponent<ShrinkButton>();
    shrink.targetTransform =
        engine::Handle<engine::ui::RectTransform>(object.GetComponent<engine::ui::RectTransform>());
    shrink.pressedScale = kPressedScale;
    return shrink;
  };
  // The key is copied into the function, so the look doesn't depend on the parameter.
  look.decorate = [copyKey](ButtonParts& parts) {
    // Twice the rim's width keeps the words 5 clear of the face's edge: a 200 by 50 button leaves
    // 180 by 30 for text.
    auto& text = StretchedChild(parts.feel->Object(), "Text", kRimWidth * 2);
    TextLook(text.Object().AddComponent<UIText>(), kPillTextSize);
    auto& themed = text.Object().AddComponent<UIButtonThemedElement>();
    themed.element = Role::ui_icon;
    themed.disabledElement = Role::ui_panelText2;
    themed.button = engine::Handle<UIButton>(parts.feel);
    text.Object().AddComponent<TranslationElement>().translationID = copyKey;
  };
  return kit_detail::BuildButton(parent, name, place, look, onClick);
}

}  // namespace app
