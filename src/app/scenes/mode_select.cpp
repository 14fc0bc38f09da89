#include "app/scenes/mode_select.h"

#include "app/templates/ui_kit.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "ui/screens/mode_select_screen.h"
#include "ui/theming/ui_themed_element.h"
#include "ui/widgets/shape_art.h"
#include "ui/widgets/shrink_button.h"
#include "ui/widgets/svg_image.h"

namespace app {

namespace {

// The tiles fill the designed area above the footer: a tall one on the left, four
// across the top and three across the bottom.
constexpr float kTop = 322;  // leaves a strip above the tiles for the daily countdown
constexpr float kBottom = -270;
constexpr float kLeft = -645;
constexpr float kRight = 645;
constexpr float kGap = 10;
constexpr float kBigWidth = 250;
constexpr float kRowHeight = (kTop - kBottom - kGap) / 2;
constexpr float kRowLeft = kLeft + kBigWidth + kGap;
constexpr float kTopWidth = (kRight - kRowLeft - 3 * kGap) / 4;
constexpr float kBottomWidth = (kRight - kRowLeft - 2 * kGap) / 3;
constexpr float kTopY = kTop - kRowHeight / 2;
constexpr float kBottomY = kBottom + kRowHeight / 2;
constexpr float kDisc = 110;
constexpr float kBigDisc = 150;
constexpr float kBand = 95;          // the darker strip with the mode's name and record
constexpr float kTopBand = 125;      // the dailies' strips hold a third row, "new" or the record
constexpr float kNameInset = 27.5f;  // from the top of a strip to the middle of the name
constexpr float kNameSize = 22;
constexpr float kFigureSize = 28;
constexpr float kBoardButton = 44;          // boards do nothing in this edition: small, in a corner
constexpr float kPressedTileScale = 0.95f;  // a big tile needs less squash than a button
constexpr float kConfirmStripHeight = 8;
constexpr float kConfirmStripInset = 14;

using Screen = ModeSelectScreen;

struct TileSpec {
  const char* handler;
  void (Screen::*onClick)();
  glm::vec2 centre;
  glm::vec2 size;
  Role face;
  Role disc;
};

float TopX(int column) { return kRowLeft + kTopWidth / 2 + column * (kTopWidth + kGap); }
float BottomX(int column) { return kRowLeft + kBottomWidth / 2 + column * (kBottomWidth + kGap); }

// A mode tile squashes while held and, once released, fills a strip along its band
// (see ConfirmStrip).
ButtonParts ModeButton(Screen& screen, const char* handler, glm::vec2 centre, glm::vec2 size,
                       Role face, void (Screen::*onClick)()) {
  ButtonParts parts = Tile<ModeSelectButton>(screen.Object(), handler, Centre(centre.x, centre.y),
                                             size, face, Handler(screen, onClick));
  auto& feel = static_cast<ModeSelectButton&>(*parts.feel);
  feel.targetTransform = engine::Handle<engine::ui::RectTransform>(
      feel.Object().GetComponent<engine::ui::RectTransform>());
  feel.pressedScale = kPressedTileScale;
  return parts;
}

engine::GameObject& ModeTile(Screen& screen, const TileSpec& design) {
  return ModeButton(screen, design.handler, design.centre, design.size, design.face, design.onClick)
      .feel->Object();
}

// The strip across the top of a band that fills once the tile is let go, so the choice
// reads as taken while the screen fades out. On a lockable tile it sits on the open
// face: a locked tile fills nothing that shows.
void ConfirmStripAt(engine::GameObject& tile, engine::GameObject& parent, float width, float y) {
  auto* feel = tile.GetComponent<ModeSelectButton>();
  if (!feel) return;
  const glm::vec2 size{width - 2 * kConfirmStripInset, kConfirmStripHeight};
  Widget(parent, "Confirm", Centre(0, y), size, false, [&](engine::GameObject& object) {
    auto& image = object.AddComponent<SvgImage>();
    image.SetArt(RoundedRectArt(size, kConfirmStripHeight / 2));
    image.SetType(engine::ui::ImageType::Filled);
    image.SetFillMethod(engine::ui::FillMethod::Horizontal);
    image.SetFillOrigin(engine::ui::Image::kOriginLeft);
    image.SetFillAmount(0);
    image.SetRaycastTarget(false);
    object.AddComponent<UIThemedElement>().element = Role::ui_accent;
    feel->fillImage = engine::Handle<engine::ui::Image>(&image);
  });
}

// Along the top edge of a band.
void ConfirmStrip(engine::GameObject& tile, engine::GameObject& band, float width) {
  auto* rect = band.GetComponent<engine::ui::RectTransform>();
  if (rect) ConfirmStripAt(tile, band, width, rect->Height() / 2 - kConfirmStripHeight / 2);
}

// The disc with the mode's pictogram, high on the tile.
void Disc(engine::GameObject& tile, Icon icon, Role role, float size, float y) {
  auto& disc = Panel(tile, "Disc", Centre(0, y), glm::vec2(size), role, size / 2);
  Picture(disc.Object(), icon, Centre(0, 0), size * 0.5f, Role::ui_icon);
}

// The darker strip at the foot of a tile: the mode's name over its record.
engine::GameObject& Band(engine::GameObject& tile, glm::vec2 size, Role role, const char* copyKey,
                         float height = kBand) {
  auto& band = Panel(tile, "Band", Centre(0, -size.y / 2 + height / 2), {size.x, height}, role);
  CopyLabel(band.Object(), "Name", copyKey, Centre(0, height / 2 - kNameInset), {size.x - 16, 30},
            kNameSize);
  return band.Object();
}

engine::Handle<engine::ui::Text> Figure(engine::GameObject& parent, const char* name, float y,
                                        glm::vec2 size) {
  return engine::Handle<engine::ui::Text>(
      &Label(parent, name, "", Centre(0, y), {size.x - 16, 36}, kFigureSize));
}

engine::Handle<engine::GameObject> Holder(engine::GameObject& parent, const char* name,
                                          glm::vec2 size) {
  return Widget(parent, name, Centre(0, 0), size, false).Object().GetHandle();
}

// The open and locked faces of a lockable tile; the locked one shows a padlock
// and the progress toward opening.
struct LockFaces {
  engine::Handle<engine::GameObject> open, locked;
  engine::Handle<engine::ui::Text> progress;
};
LockFaces Lockable(engine::GameObject& tile, glm::vec2 size) {
  LockFaces faces;
  faces.open = Holder(tile, "Open", size);
  faces.locked = Holder(tile, "Locked", size);
  Picture(*faces.locked, Icon::Lock, Centre(0, 45), 56, Role::ui_icon);
  faces.progress = Figure(*faces.locked, "Progress", -25, size);
  return faces;
}

void BoardButton(Screen& screen, const char* handler, void (Screen::*onClick)(), glm::vec2 tile,
                 glm::vec2 size) {
  glm::vec2 corner = tile + size / 2.0f - glm::vec2(kBoardButton / 2 + 8);
  RoundButton(screen, handler, Icon::Trophy, Centre(corner.x, corner.y), onClick, kBoardButton);
}

void BuildSetLevelsTile(Screen& screen) {
  glm::vec2 size{kBigWidth, kTop - kBottom};
  TileSpec design{"OnClickSetLevels",
                  &Screen::OnClickSetLevels,
                  {kLeft + kBigWidth / 2, (kTop + kBottom) / 2},
                  size,
                  Role::ui_mode1,
                  Role::ui_mode1B};
  engine::GameObject& tile = ModeTile(screen, design);
  Disc(tile, Icon::Grid, design.disc, kBigDisc, 110);
  auto& band = Panel(tile, "Band", Centre(0, -size.y / 2 + 80), {size.x, 160}, design.disc);
  ConfirmStrip(tile, band.Object(), size.x);
  CopyLabel(band.Object(), "Name", "mode_challangeLevels", Centre(0, 45), {size.x - 16, 30},
            kNameSize);
  screen.levelsCompleteText = Figure(band.Object(), "Complete", 5, size);
  Picture(band.Object(), Icon::Crown, Centre(-22, -45), 30, Role::ui_accent);
  screen.levelPerfectText =
      &Label(band.Object(), "Crowns", "", Centre(22, -45), {60, 30}, kNameSize);
}

void BuildTopRow(Screen& screen) {
  glm::vec2 size{kTopWidth, kRowHeight};
  // Marathon.
  engine::GameObject& marathon = ModeTile(screen, {"InternalOnClickMarathon",
                                                   &Screen::InternalOnClickMarathon,
                                                   {TopX(0), kTopY},
                                                   size,
                                                   Role::ui_mode2,
                                                   Role::ui_mode2B});
  LockFaces marathonFaces = Lockable(marathon, size);
  Disc(*marathonFaces.open, Icon::Infinity, Role::ui_mode2B, kDisc, 65);
  engine::GameObject& marathonBand =
      Band(*marathonFaces.open, size, Role::ui_mode2B, "mode_endless", kTopBand);
  ConfirmStrip(marathon, marathonBand, size.x);
  screen.marathonDistanceText = Figure(marathonBand, "Best", 0, size);
  screen.marathonUnocked = marathonFaces.open;
  screen.marathonLocked = marathonFaces.locked;
  screen.marathonLockedText = marathonFaces.progress;
  BoardButton(screen, "OnClickMarathonLeaderboard", &Screen::OnClickMarathonLeaderboard,
              {TopX(0), kTopY}, size);

  // The two dailies: difficulty, and either "new" or the day's record.
  struct Daily {
    const char* handler;
    void (Screen::*onClick)();
    const char* copyKey;
    Icon icon;
    int column;
  };
  const Daily dailies[] = {
      {"InternalOnClickDailyChallenge", &Screen::InternalOnClickDailyChallenge, "mode_daily",
       Icon::Clock, 1},
      {"OnClickDailyEndless", &Screen::OnClickDailyEndless, "mode_dailyEndless", Icon::Infinity, 2},
  };
  for (const Daily& daily : dailies) {
    glm::vec2 at{TopX(daily.column), kTopY};
    ButtonParts parts = ModeButton(screen, daily.handler, at, size, Role::ui_mode3, daily.onClick);
    engine::GameObject& tile = parts.feel->Object();
    LockFaces faces = Lockable(tile, size);
    Disc(*faces.open, daily.icon, Role::ui_mode3B, kDisc, 65);
    engine::GameObject& band = Band(*faces.open, size, Role::ui_mode3B, daily.copyKey, kTopBand);
    ConfirmStrip(tile, band, size.x);
    auto difficulty = Figure(band, "Difficulty", 0, size);
    const float lastRow = -size.y / 2 + 22;
    auto fresh = Holder(*faces.open, "New", size);
    CopyLabel(*fresh, "NewText", "common_new", Centre(0, lastRow), {size.x, 24}, 18,
              Role::ui_panelText);
    auto best = Holder(*faces.open, "Best", size);
    auto record = engine::Handle<engine::ui::Text>(
        &Label(*best, "Record", "", Centre(0, lastRow), {size.x, 24}, 18));
    bool challenge = daily.column == 1;
    (challenge ? screen.dailyDifficultyText : screen.dailyEndlessDifficultyText) = difficulty;
    (challenge ? screen.newChallengeContainer : screen.newEndlessContainer) = fresh;
    (challenge ? screen.bestChallengeTimeContainer : screen.bestEndlessScoreContainer) = best;
    (challenge ? screen.dailyTimeText : screen.dailyEndlessDistanceText) = record;
    (challenge ? screen.dailyUnocked : screen.dailyEndlessUnocked) = faces.open;
    (challenge ? screen.dailyLocked : screen.dailyEndlessLocked) = faces.locked;
    (challenge ? screen.dailyLockedText : screen.dailyEndlessLockedText) = faces.progress;
    (challenge ? screen.dailyChallengeButton : screen.dailyEndlessButton) = parts.button;
    BoardButton(
        screen, challenge ? "OnClickDailyLeaderboard" : "OnClickDailyEndlessLeaderboard",
        challenge ? &Screen::OnClickDailyLeaderboard : &Screen::OnClickDailyEndlessLeaderboard, at,
        size);
  }

  // Minimum bounces.
  engine::GameObject& minimal = ModeTile(screen, {"InternalOnClickMinimumBounces",
                                                  &Screen::InternalOnClickMinimumBounces,
                                                  {TopX(3), kTopY},
                                                  size,
                                                  Role::ui_mode4,
                                                  Role::ui_mode4B});
  LockFaces minimalFaces = Lockable(minimal, size);
  Disc(*minimalFaces.open, Icon::Next, Role::ui_mode4B, kDisc, 65);
  engine::GameObject& minimalBand =
      Band(*minimalFaces.open, size, Role::ui_mode4B, "mode_minimal", kTopBand);
  ConfirmStrip(minimal, minimalBand, size.x);
  screen.minBounceLevelsText = Figure(minimalBand, "Complete", 0, size);
  screen.minimalUnlocked = minimalFaces.open;
  screen.minimalLocked = minimalFaces.locked;
  screen.minimalLockedText = minimalFaces.progress;
}

void BuildBottomRow(Screen& screen) {
  glm::vec2 size{kBottomWidth, kRowHeight};
  // The record the game files under survival is the switching arena's score, so the
  // tile that reads "Survival" and shows it starts that arena.
  engine::GameObject& switching = ModeTile(screen, {"InternalOnClickSwitching",
                                                    &Screen::InternalOnClickSwitching,
                                                    {BottomX(0), kBottomY},
                                                    size,
                                                    Role::ui_mode4,
                                                    Role::ui_mode4B});
  Disc(switching, Icon::Replay, Role::ui_mode4B, kDisc, 65);
  engine::GameObject& band = Band(switching, size, Role::ui_mode4B, "mode_survival");
  ConfirmStrip(switching, band, size.x);
  screen.survivalBestText = Figure(band, "Best", -18, size);
  BoardButton(screen, "OnClickSurvivalLeaderboards", &Screen::OnClickSurvivalLeaderboards,
              {BottomX(0), kBottomY}, size);
  // The copy table names neither of the other two arenas: pictograms only.
  engine::GameObject& survival = ModeTile(screen, {"OnClickSurvival",
                                                   &Screen::OnClickSurvival,
                                                   {BottomX(1), kBottomY},
                                                   size,
                                                   Role::ui_mode1,
                                                   Role::ui_mode1B});
  Disc(survival, Icon::Clock, Role::ui_mode1B, kBigDisc, 0);
  ConfirmStripAt(survival, survival, size.x, kConfirmStripHeight * 2 - size.y / 2);
  engine::GameObject& colours = ModeTile(screen, {"OnClickColorMatch",
                                                  &Screen::OnClickColorMatch,
                                                  {BottomX(2), kBottomY},
                                                  size,
                                                  Role::ui_mode2,
                                                  Role::ui_mode2B});
  Disc(colours, Icon::Star, Role::ui_mode2B, kBigDisc, 0);
  ConfirmStripAt(colours, colours, size.x, kConfirmStripHeight * 2 - size.y / 2);
}

}  // namespace

void BuildModeSelectScreen(engine::GameObject& ui) {
  auto& screen = AddScreen<ModeSelectScreen>(ui, "ModeSelect", UIMenus::ModeSelect);
  // The template's information panel goes as the screen is made.
  screen.dailyInfoContainer =
      Widget(screen.Object(), "DailyInfo", Centre(0, 0), {10, 10}, false).Object().GetHandle();
  BuildSetLevelsTile(screen);
  BuildTopRow(screen);
  BuildBottomRow(screen);
  // "New daily levels in" and the countdown to the next day stand over the two daily
  // tiles, in the strip above the tiles: the footer is drawn over the screens, so they
  // can't go there. The title ends where the time begins, a little right of the middle.
  constexpr float kCountdownHeight = 34;
  constexpr float kTimeWidth = 130;
  const float stripLeft = TopX(1) - kTopWidth / 2;
  const float stripRight = TopX(2) + kTopWidth / 2;
  const float split = stripRight - kTimeWidth - 90;
  const float y = kTop + kCountdownHeight / 2 + 2;
  UIText& title = CopyLabel(screen.Object(), "DailyTimeRemainingTitle", "mode_newDailyLevelsIn",
                            Centre((stripLeft + split) / 2, y),
                            {split - stripLeft, kCountdownHeight}, kNameSize, Role::ui_panelText2);
  title.SetAlignment(engine::HorizontalAlign::Right, engine::VerticalAlign::Middle);
  screen.dailyTimeRemainingText =
      &Label(screen.Object(), "DailyTimeRemaining", "", Centre(split + 10 + kTimeWidth / 2, y),
             {kTimeWidth, kCountdownHeight}, kFigureSize, Role::ui_panelText);
  screen.dailyTimeRemainingText->SetAlignment(engine::HorizontalAlign::Left,
                                              engine::VerticalAlign::Middle);
}

}  // namespace app
