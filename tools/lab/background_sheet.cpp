/*
 * Photographs every level background under each chosen theme and lays the pictures out in one grid
 * per theme. BackgroundSheet lets the level settle, hides the canvases and the ball, then swaps in
 * one texture at a time, captures a frame and has Paste copy a crop of it into its cell. It
 * changes the running game and doesn't put it back: the ball stays hidden, and the last theme and
 * background stay set.
 */
#include "tools/lab/background_sheet.h"

#include <glm/common.hpp>

#include <cstring>
#include <vector>

#include "content/d_theme.h"
#include "content/sheet_backgrounds.h"
#include "content/sheet_themes.h"
#include "core/data.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_system.h"
#include "engine/graphics/image.h"
#include "engine/platform/json.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "gameplay/ball/ball.h"
#include "gameplay/camera/background.h"
#include "gameplay/level/level_common.h"
#include "tools/lab/character_sheet.h"
#include "tools/lab/theme_list.h"

namespace lab {
namespace {

constexpr glm::ivec2 kCellPixels{640, 400};  // at the canvas height, the corridor's 12 units
constexpr int kColumns = 2;
constexpr int kGutterPixels = 4;
constexpr std::uint8_t kGutterGrey = 90;
constexpr float kAheadOfTheBall = 9;  // world units: clear of the start wall and the hint
constexpr double kSettleSeconds = 1.2;

Background* FindBackground(engine::World& world) {
  for (const auto& root : world.Roots()) {
    if (auto* found = root->GetComponentInChildren<Background>(true)) return found;
  }
  return nullptr;
}

// Pixels of the crop that fall outside the frame are skipped, leaving the sheet's grey there: a
// `from.x` of -20 leaves the cell's first 20 columns grey. The cell itself isn't checked, so it
// must lie wholly within the sheet.
void Paste(const engine::Image& frame, glm::ivec2 from, engine::Image& sheet, glm::ivec2 cell) {
  for (int y = 0; y < kCellPixels.y; ++y) {
    const int row = from.y + y;
    if (row < 0 || row >= frame.size.y) continue;
    for (int x = 0; x < kCellPixels.x; ++x) {
      const int column = from.x + x;
      if (column < 0 || column >= frame.size.x) continue;
      const std::size_t source = (static_cast<std::size_t>(row) * frame.size.x + column) * 4;
      const std::size_t target =
          (static_cast<std::size_t>(cell.y + y) * sheet.size.x + cell.x + x) * 4;
      std::memcpy(&sheet.rgba[target], &frame.rgba[source], 4);
    }
  }
}

}  // namespace

bool BackgroundSheet(LabGame& lab, const std::string& prefix, const std::string& themes,
                     std::ostream& out) {
  lab.Seconds(kSettleSeconds);  // into the level
  engine::World& world = lab.Engine().GetWorld();
  LevelCommon* level = LevelCommon::CurrentLevel();
  Background* background = FindBackground(world);
  engine::GraphicsSystem* graphics = lab.Game().Graphics();
  engine::Camera* camera = engine::Camera::Main();
  if (!level || !level->ball() || !background || !graphics || !camera) return false;
  HideCanvases(world);
  level->ball()->Hide();
  std::vector<const DTheme*> chosen;
  if (!ChosenThemes(themes, chosen)) return false;
  if (chosen.empty()) chosen.push_back(&DTheme::Current());
  const int count = Data::Backgrounds().Length();
  // Rounds up so that a part-filled row still gets its space: 9 or 10 backgrounds in two columns
  // both need 5 rows.
  const int rows = (count + kColumns - 1) / kColumns;
  for (const DTheme* theme : chosen) {
    DTheme::SetCurrent(*theme);
    DTheme::RefreshThemeItems();
    engine::Image sheet;
    sheet.size = {kGutterPixels + kColumns * (kCellPixels.x + kGutterPixels),
                  kGutterPixels + rows * (kCellPixels.y + kGutterPixels)};
    sheet.rgba.assign(static_cast<std::size_t>(sheet.size.x) * sheet.size.y * 4, kGutterGrey);
    for (int i = 0; i < count; ++i) {
      background->SetBackgroundTexture(Data::Backgrounds().Item(i));
      lab.Frames(2);
      engine::Image frame;
      // The callback writes to the local `frame`, so the next frame has to run before this pass of
      // the loop ends.
      graphics->CaptureNextFrame([&frame](const engine::Image& image) { frame = image; });
      lab.Frames(1);
      const glm::vec3 spot =
          level->ball()->GetTransform().Position() + glm::vec3(kAheadOfTheBall, 0, 0);
      const glm::ivec2 middle(glm::round(glm::vec2(camera->WorldToScreenPoint(spot))));
      // Cells fill row by row, with a gutter before each: the fourth, i = 3, starts at 4 + 644 =
      // 648 across and 4 + 404 = 408 down.
      const glm::ivec2 cell(kGutterPixels + (i % kColumns) * (kCellPixels.x + kGutterPixels),
                            kGutterPixels + (i / kColumns) * (kCellPixels.y + kGutterPixels));
      Paste(frame, middle - kCellPixels / 2, sheet, cell);
    }
    // Alpha is every fourth byte. The grey fill set it to 90 and Paste copied the frame's own, so
    // it is made opaque throughout before saving.
    for (std::size_t i = 3; i < sheet.rgba.size(); i += 4) sheet.rgba[i] = 255;
    const std::string path = prefix + "_" + theme->id + ".png";
    std::string error;
    // A failed save ends the run, but the sheets of earlier themes stay on disk.
    if (!engine::SavePng(path, sheet, error)) {
      out << engine::Json::MakeObject({{"error", engine::Json::MakeString(error)}}).Dump() << "\n";
      return false;
    }
    out << engine::Json::MakeObject({{"sheet", engine::Json::MakeString(path)}}).Dump() << "\n";
  }
  return true;
}

}  // namespace lab
