/*
 * Builds the two level-select screens and the templates from which they make their tiles, grids,
 * panels and separators. A template pairs a name with a function that fills a given root object,
 * so nothing in it is built until the template is used. The tile templates all pass through
 * TileParts, which creates the shared parts and stores handles to them in the button component;
 * extras such as pickups or a goal are then added under the holders it made. AddLevelSelect sets a
 * screen's fields while its object is still being made, because the screen reads them as it wakes.
 */
#include "app/scenes/level_select.h"

#include <memory>
#include <string>
#include <vector>

#include "app/templates/ui_kit.h"
#include "engine/widgets/image.h"
#include "engine/widgets/outline.h"
#include "engine/widgets/scroll_rect.h"
#include "ui/screens/level_select_screen.h"
#include "ui/screens/level_set_grid.h"
#include "ui/screens/level_tile.h"
#include "ui/screens/locked_panel.h"
#include "ui/theming/ui_themed_element.h"

namespace app {

namespace {

constexpr glm::vec2 kTileSize{160, 160};
constexpr glm::vec2 kCommunityTileSize{680, 160};
constexpr glm::vec2 kGridSize{720, 650};
constexpr float kNumberSize = 46;
constexpr float kSmallSize = 20;
constexpr float kPickupSize = 24;
constexpr float kFollowButton = 40;  // the follow buttons do nothing: small, in a corner
constexpr glm::vec2 kPanelSize{600, 150};
constexpr glm::vec2 kSeparatorSize{6, 520};
constexpr float kOutline = 5;
// The grids stand 60 above the line's middle; lowering the line by as much centres the
// tiles between the top of the screen and the footer.
constexpr float kLineDrop = 60;

// A pickup's pictogram: a diamond, filled once collected.
std::shared_ptr<const SvgSource> DiamondArt(bool filled) {
  // Both versions share one outline in a 24 by 24 box and differ only in fill and stroke, so
  // swapping them leaves the icon in the same place at the same size.
  std::string svg = std::string(
                        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'>"
                        "<path d='M12 2 L21 12 L12 22 L3 12 Z' ") +
                    (filled ? "fill='#fff'/>" : "fill='none' stroke='#fff' stroke-width='2.5'/>") +
                    "</svg>";
  return std::make_shared<const SvgSource>(
      SvgSource{filled ? "pickup_full" : "pickup_empty", {svg.begin(), svg.end()}});
}

// An empty box centred in its parent. Parts put under it are placed from its centre, and the
// handle lets a tile address the whole group as one object.
engine::Handle<engine::GameObject> Holder(engine::GameObject& parent, const char* name,
                                          glm::vec2 size) {
  return Widget(parent, name, Centre(0, 0), size, false).Object().GetHandle();
}

engine::Handle<engine::ui::Text> Text(engine::GameObject& parent, const char* name, Place place,
                                      glm::vec2 size, float fontSize,
                                      Role role = Role::ui_panelText) {
  // The label starts empty, and the returned handle is what the owner uses to fill it in.
  return engine::Handle<engine::ui::Text>(&Label(parent, name, "", place, size, fontSize, role));
}

// Wraps a component in an engine handle without spelling out its type. Naming T stores it as a
// base type instead, as with an SvgImage kept in a field for engine::ui::Image.
template <typename T>
engine::Handle<T> Handle(T& target) {
  return engine::Handle<T>(&target);
}

// The tile's root, which the grid places; the button with its face sits on it.
engine::ui::RectTransform& TileRoot(engine::GameObject& root, glm::vec2 size, glm::vec2 anchor) {
  // Both anchors take the same point, so the tile keeps the fixed size set here whatever its
  // parent's size, and its position is measured from that point.
  auto& rect = root.AddComponent<engine::ui::RectTransform>();
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  return rect;
}

// The parts every kind of tile shares: number, roots, deaths, crown and highlight. A
// locked tile shows a padlock under its number, or at `lockPlace`.
template <typename Feel>
Feel& TileParts(engine::GameObject& root, glm::vec2 size, Place lockPlace = Centre(0, -40)) {
  ButtonParts parts = Tile<Feel>(root, "Tile", Centre(0, 0), size, Role::ui_panel, {});
  // The cast relies on Tile<Feel> having made the button's feel component as a Feel. The later
  // parts hang from this component's object, not from the root that the grid places.
  auto& tile = static_cast<Feel&>(*parts.feel);
  engine::GameObject& face = tile.Object();
  tile.bgImage = Handle<engine::ui::Image>(*parts.face);
  auto& outline = parts.face->Object().AddComponent<engine::ui::Outline>();
  // The colour is read from the theme once, as the tile is built. The outline starts switched off,
  // so a new tile has no highlight.
  outline.SetEffectColor(DTheme::Current().GetColorForTheme(Role::ui_panelText));
  outline.SetEffectDistance(glm::vec2(kOutline));
  outline.SetEnabled(false);
  tile.outline = Handle(outline);
  tile.levelID = Text(face, "LevelID", Centre(0, 0), size, kSmallSize);
  // Locked, Unplayed and Played are three holders of the same size laid over one another. Each has
  // its own number label because the number's height, size or colour differs: it stands 18 above
  // the middle when locked, in the middle when unplayed and 30 above it when played, leaving room
  // for the parts beneath.
  tile.lockedRoot = Holder(face, "Locked", size);
  tile.lockedLevelNumber =
      Text(*tile.lockedRoot, "Number", Centre(0, 18), {size.x, 60}, kNumberSize, Role::ui_panel2);
  Picture(*tile.lockedRoot, Icon::Lock, lockPlace, 28, Role::ui_panel2);
  tile.unplayedRoot = Holder(face, "Unplayed", size);
  tile.unplayedLevelNumber =
      Text(*tile.unplayedRoot, "Number", Centre(0, 0), {size.x, 70}, kNumberSize + 8);
  tile.playedRoot = Holder(face, "Played", size);
  tile.playedLevelNumber = Text(*tile.playedRoot, "Number", Centre(0, 30), {size.x, 60},
                                kNumberSize, Role::ui_levelCompleteText);
  tile.crownIcon = Handle<engine::ui::Image>(
      Picture(*tile.playedRoot, Icon::Crown, Centre(0, -18), 34, Role::ui_accent));
  // The skull at -14 and the count at 14 stand either side of the tile's middle, so they read as
  // one pair.
  tile.deathIcon = Handle<engine::ui::Image>(
      Picture(*tile.playedRoot, Icon::Skull, Centre(-14, -55), 18, Role::ui_levelCompleteText));
  tile.deathCount = Text(*tile.playedRoot, "Deaths", Centre(14, -55), {60, 24}, kSmallSize,
                         Role::ui_levelCompleteText);
  return tile;
}

// Adds the row of pickup diamonds under the Played holder. TileParts must have run first, since
// playedRoot is dereferenced here.
void PickupIcons(LevelButton& tile) {
  tile.incompleteProgressSprite = DiamondArt(false);
  tile.completeProgressSprite = DiamondArt(true);
  tile.progressContainer = Holder(*tile.playedRoot, "Pickups", {120, 30});
  for (int k = 0; k < LevelButton::kPickups; ++k) {
    // The star is only what Picture needs to make the icon; the empty diamond replaces it just
    // below. The offsets centre a row of three: k of 0, 1 and 2 gives x of -30, 0 and 30.
    SvgImage& icon =
        Picture(*tile.progressContainer, Icon::Star, Centre(static_cast<float>(k - 1) * 30, -18),
                kPickupSize, Role::ui_levelCompleteText);
    icon.SetArt(tile.incompleteProgressSprite);
    tile.progressIcons[k] = Handle(icon);
  }
}

// The tile for a level in a set, anchored to its parent's top left corner, so positions run right
// and down from there. TileParts returns the finished button, which PickupIcons then extends.
engine::Template SetLevelTile() {
  return {"SetLevelTile", [](engine::GameObject& root) {
            TileRoot(root, kTileSize, {0, 1});
            PickupIcons(TileParts<SetLevelButton>(root, kTileSize));
          }};
}

// The tile for the minimum-bounce screen. It is anchored to the top centre, so its x is measured
// from the middle of the parent and not from the left edge as in the other two tiles. It has no
// pickups: a goal icon and a target number take their place under the Played holder.
engine::Template MinBounceTile() {
  return {"MinBounceTile", [](engine::GameObject& root) {
            TileRoot(root, kTileSize, {0.5f, 1});
            auto& tile = TileParts<MinBounceLevelButton>(root, kTileSize);
            tile.goalContainer = Holder(*tile.playedRoot, "Goal", {120, 30});
            Picture(*tile.goalContainer, Icon::Next, Centre(-22, -18), 22,
                    Role::ui_levelCompleteText);
            tile.goalText = Text(*tile.goalContainer, "Target", Centre(14, -18), {50, 28},
                                 kSmallSize + 4, Role::ui_levelCompleteText);
          }};
}

// The wide community tile. Its padlock stands at x = -680 / 2 + 60 = -280, clear of the centred
// unlock texts and bar, which are 400 wide and so begin at -200. It carries pickups as well as two
// alternative groups for a played level.
engine::Template CommunityTile() {
  return {"CommunityTile", [](engine::GameObject& root) {
            TileRoot(root, kCommunityTileSize, {0, 1});
            // The wide tile's middle holds what unlocks it, so its padlock stands aside.
            auto& tile = TileParts<CommunityLevelButton>(root, kCommunityTileSize,
                                                         Centre(-kCommunityTileSize.x / 2 + 60, 0));
            PickupIcons(tile);
            engine::GameObject& locked = *tile.lockedRoot;
            tile.unlockTypeText = Text(locked, "UnlockType", Centre(0, -10), {400, 28}, kSmallSize);
            tile.unlockProgressText =
                Text(locked, "UnlockProgress", Centre(0, -40), {400, 28}, kSmallSize);
            auto& bar = Panel(locked, "UnlockBar", Centre(0, -65), {400, 10}, Role::ui_accent, 5);
            // The dereference relies on Panel putting an SvgImage on its object. The Filled type
            // lets the bar show a fraction of its art while its rectangle stays the same size.
            auto& fill = *bar.Object().GetComponent<SvgImage>();
            fill.SetType(engine::ui::ImageType::Filled);
            tile.unlockProgressBar = Handle<engine::ui::Image>(fill);
            // This holder and Completed below occupy the same strip of the tile, one with a
            // distance bar and the other with a time, so they are separate objects that can be
            // switched independently.
            tile.notCompletedContainer = Holder(*tile.playedRoot, "NotCompleted", {400, 30});
            auto& distance = Panel(*tile.notCompletedContainer, "DistanceBar", Centre(0, -18),
                                   {300, 10}, Role::ui_accent, 5);
            auto& distanceFill = *distance.Object().GetComponent<SvgImage>();
            distanceFill.SetType(engine::ui::ImageType::Filled);
            tile.distanceProgressBar = Handle<engine::ui::Image>(distanceFill);
            tile.completedContainer = Holder(*tile.playedRoot, "Completed", {400, 30});
            // The time is split over two labels so that the thousandths can be smaller, at 20
            // against 26, and stand slightly lower to the right.
            tile.completedTime =
                Text(*tile.completedContainer, "Time", Centre(-20, -18), {120, 30}, kSmallSize + 6);
            tile.completedTimeMS = Text(*tile.completedContainer, "Thousandths", Centre(50, -22),
                                        {60, 24}, kSmallSize);
          }};
}

// The container for one set's tiles, of fixed size and anchored to the middle of its parent's left
// edge, so grids are placed by their distance from the start of the line. The component gets a
// handle to its own rectangle for that purpose.
engine::Template GridTemplate() {
  return {"LevelSetGrid", [](engine::GameObject& root) {
            auto& rect = root.AddComponent<engine::ui::RectTransform>();
            rect.SetAnchors({0, 0.5f}, {0, 0.5f});
            rect.SetSizeDelta(kGridSize);
            root.AddComponent<LevelSetGrid>().rectTransform = Handle(rect);
          }};
}

template <typename S>
void Follow(engine::GameObject& parent, LevelSetLockedPanel& panel, const char* name, Icon icon,
            float x, void (LevelSetLockedPanel::*handler)()) {
  // The y offset is half the button plus a margin of 8, that is -28, which matches the first
  // button's x offset and keeps it equally far from both edges.
  RoundButton(parent, name, icon, TopRight(x, -kFollowButton / 2 - 8), Handler(panel, handler),
              kFollowButton);
}

// The panel for a locked set: what it takes to unlock it, with the follow buttons in the top right
// corner. The required figure starts empty and is reached through requiredLabel.
engine::Template LockedPanelTemplate() {
  return {"LockedPanel", [](engine::GameObject& root) {
            auto& rect = root.AddComponent<engine::ui::RectTransform>();
            rect.SetSizeDelta(kPanelSize);
            auto& panel = root.AddComponent<LevelSetLockedPanel>();
            auto& back = Panel(root, "Back", Centre(0, 0), kPanelSize, Role::ui_panel2);
            CopyLabel(back.Object(), "UnlocksAt", "levels_UnlocksAt", Centre(0, 40), {400, 30},
                      kSmallSize);
            Picture(back.Object(), Icon::Crown, Centre(-70, -15), 48, Role::ui_accent);
            panel.requiredLabel = Text(back.Object(), "Required", Centre(30, -15), {160, 56}, 44);
            // The buttons run leftward in steps of 46, the button's 40 and a gap of 6, which puts
            // them at x of -28, -74 and -120.
            float x = -kFollowButton / 2 - 8;
            Follow<LevelSetLockedPanel>(back.Object(), panel, "OnPressedFollowYoutube", Icon::Star,
                                        x, &LevelSetLockedPanel::OnPressedFollowYoutube);
            Follow<LevelSetLockedPanel>(back.Object(), panel, "OnPressedFollowFacebook",
                                        Icon::Heart, x - kFollowButton - 6,
                                        &LevelSetLockedPanel::OnPressedFollowFacebook);
            Follow<LevelSetLockedPanel>(back.Object(), panel, "OnPressedFollowTwitter", Icon::Share,
                                        x - 2 * (kFollowButton + 6),
                                        &LevelSetLockedPanel::OnPressedFollowTwitter);
          }};
}

// A thin upright line between parts of the scrolling row. The role is captured by value because
// the template is used after this function has returned.
engine::Template Separator(const char* name, Role role) {
  return {name, [role](engine::GameObject& root) {
            auto& rect = root.AddComponent<engine::ui::RectTransform>();
            rect.SetSizeDelta(kSeparatorSize);
            Panel(root, "Line", Centre(0, 0), kSeparatorSize, role, kSeparatorSize.x / 2);
          }};
}

// The backdrop behind the community levels, 840 wide: the grid's 720 and 120 more. With its pivot
// on the left edge, its position gives where it starts, and any extra width extends to the right
// only.
engine::Template CommunityBack() {
  return {"CommunityBack", [](engine::GameObject& root) {
            auto& rect = root.AddComponent<engine::ui::RectTransform>();
            rect.SetAnchors({0, 0.5f}, {0, 0.5f});
            rect.SetPivot({0, 0.5f});
            rect.SetSizeDelta({kGridSize.x + 120, kGridSize.y});
            root.AddComponent<engine::ui::Image>();
          }};
}

// A level-select screen, its fields set before it wakes and builds its tiles.
LevelSelectScreen& AddLevelSelect(engine::GameObject& ui, const char* name, UIMenus menu,
                                  const std::function<void(LevelSelectScreen&)>& configure) {
  // Set inside the lambda and dereferenced after Make, so it relies on Make running the lambda
  // before it returns.
  LevelSelectScreen* made = nullptr;
  Make(ScreensOf(ui), name, [&](engine::GameObject& root) {
    Stretch(root.AddComponent<engine::ui::RectTransform>());
    root.AddComponent<engine::ui::CanvasGroup>();
    made = &root.AddComponent<LevelSelectScreen>();
    // The menu type is set before configure runs, so a configure function can already read which
    // screen it is filling.
    made->menuType = menu;
    configure(*made);
  });
  return *made;
}

// Prepares the screen that shows all sets in one sideways line: first the templates for what
// stands in the line, then the scroll view that holds it. The minimum-bounce template is left
// unset here.
void ConfigureSetLine(LevelSelectScreen& screen) {
  engine::GameObject& root = screen.Object();
  screen.levelGridTemplate = GridTemplate();
  screen.lockedPanelTemplate = LockedPanelTemplate();
  screen.levelButtonTemplate = SetLevelTile();
  screen.communityButtonTemplate = CommunityTile();
  screen.dangerLineTemplate = Separator("DangerLine", Role::ui_hardLevelComplete1);
  screen.communityDangerLineTemplate = Separator("CommunityLine", Role::ui_communityText);
  screen.communityLevelsBackTemplate = CommunityBack();
  // The line scrolls sideways over the area above the footer.
  engine::GameObject& view = root.CreateChild("Scroll");
  auto& viewRect = view.AddComponent<engine::ui::RectTransform>();
  Stretch(viewRect);
  // Lifts the view's bottom edge by the footer's height, so the area that takes drags ends above
  // the footer.
  viewRect.SetOffsetMin({0, kFooterHeight});
  auto& hitArea = view.AddComponent<engine::ui::Image>();
  hitArea.SetColor(glm::vec4(0));  // touches only: the backdrop shows through
  auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
  engine::GameObject& content = view.CreateChild("Content");
  auto& contentRect = content.AddComponent<engine::ui::RectTransform>();
  // Anchor and pivot both sit on the left edge, so the line starts at the view's left side and
  // grows to the right as it is widened. No width is set here.
  contentRect.SetAnchors({0, 0.5f}, {0, 0.5f});
  contentRect.SetPivot({0, 0.5f});
  contentRect.SetAnchoredPosition({0, -kLineDrop});
  scroll.SetContent(&contentRect);
  scroll.SetViewport(&viewRect);
  scroll.SetHorizontal(true);
  // With vertical scrolling off, a drag leaves the line at the height set above.
  scroll.SetVertical(false);
  engine::Handle<LevelSelectScreen> target(&screen);
  // The listener holds a handle and not the screen itself, so a scroll event that arrives when the
  // screen is gone is ignored.
  scroll.OnValueChanged().AddListener([target](glm::vec2) {
    if (LevelSelectScreen* live = target.Get()) live->ScrollRectChanged();
  });
  screen.scrollRect = Handle(scroll);
  screen.scrollContainer = Handle(contentRect);
}

}  // namespace

// Both screens are the same component under different menu types and differ only in what their
// configure function fills in.
void BuildLevelSelectScreens(engine::GameObject& ui) {
  AddLevelSelect(ui, "LevelSelect", UIMenus::LevelSelect, ConfigureSetLine);
  // This screen gets its one tile template and nothing else: no grid, separators or scroll view,
  // so its scrollRect and scrollContainer keep their defaults.
  AddLevelSelect(
      ui, "MinimumBounceLevelSelect", UIMenus::MinimumBounceLevelSelect,
      [](LevelSelectScreen& screen) { screen.minBounceButtonTemplate = MinBounceTile(); });
}

}  // namespace app
