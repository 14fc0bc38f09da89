#include "tools/lab/effect_sheet.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "content/d_theme.h"
#include "content/sheet_themes.h"
#include "core/assets.h"
#include "core/data.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_system.h"
#include "engine/graphics/image.h"
#include "engine/graphics/particle_system.h"
#include "engine/platform/json.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "gameplay/ball/ball.h"
#include "gameplay/level/level_common.h"
#include "gameplay/props/pickup.h"
#include "tools/lab/character_sheet.h"
#include "tools/lab/theme_list.h"

namespace lab {
namespace {

constexpr int kCellPixels = 300;  // at the canvas height, eight world units a side
constexpr int kGutterPixels = 4;
constexpr std::uint8_t kGutterGrey = 90;
// Seconds after the effect starts at which a frame is cut, one column each.
constexpr float kFrameSeconds[] = {0.05f, 0.15f, 0.3f, 0.5f, 0.85f};
constexpr double kFramesPerSecond = 60;
constexpr double kSettleSeconds = 1.2;  // the spawn sequence, and the ball waiting
constexpr float kBallRadius = 0.5f;
constexpr glm::vec2 kSmashedWall{0.8f, 6};  // a typical smashable wall, as its scale
constexpr float kBreak = 1;                 // the smash of the last hit, not a crack
// The win's burst waits for the ball to slow over the line; the spawn-in for one beat.
constexpr float kWinLeadSeconds = 0.32f;
constexpr float kSpawnLeadSeconds = 0.02f;

enum class Effect {
  SpawnIn,
  Win,
  Pickup,
  BallBounce,
  LineBounce,
  BouncyWall,
  WallSmash,
  BallDeathBlast,
  BallDeath
};

// A row: the effect, its system's name, and the one the game fires with it, which the
// row hushes so each is seen alone.
struct Row {
  Effect effect;
  const char* system;
  const char* partner;
};
constexpr Row kRows[] = {
    {Effect::SpawnIn, "SpawnIn", nullptr},
    {Effect::Win, "Win", nullptr},
    {Effect::Pickup, "Pickup", nullptr},
    {Effect::BallBounce, "BallBounce", "LineBounce"},
    {Effect::LineBounce, "LineBounce", "BallBounce"},
    {Effect::BouncyWall, "BouncyWall", nullptr},
    {Effect::WallSmash, "WallSmash", nullptr},
    {Effect::BallDeathBlast, "BallDeathBlast", "BallDeath"},
    {Effect::BallDeath, "BallDeath", "BallDeathBlast"},
};

engine::ParticleSystem* System(LevelCommon& level, const char* name) {
  if (!name) return nullptr;
  for (auto* system : level.Object().GetComponentsInChildren<engine::ParticleSystem>(true)) {
    if (system->Object().Name() == name) return system;
  }
  return nullptr;
}

void ClearAll(LevelCommon& level) {
  for (auto* system : level.Object().GetComponentsInChildren<engine::ParticleSystem>(true)) {
    system->Clear();
  }
}

// Starts the row's effect where the ball is, as the game starts it; the seconds before
// its particles appear.
float Fire(LabGame& lab, LevelCommon& level, Effect effect, glm::vec3 ball) {
  const glm::vec3 under = ball - glm::vec3(0, kBallRadius, 0);
  const glm::vec3 up(0, 1, 0);
  engine::World& world = lab.Engine().GetWorld();
  switch (effect) {
    case Effect::SpawnIn:
      level.RestartLevel(true, false);
      return kSpawnLeadSeconds;
    case Effect::Win:
      level.Win();
      return kWinLeadSeconds;
    case Effect::Pickup: {
      engine::GameObject& coin = world.Instantiate(Assets::Instance().coinPickup);
      coin.GetTransform().SetPosition(ball);
      lab.Frames(1);  // its tint comes with its first frame
      if (auto* pickup = coin.GetComponent<Pickup>()) level.SetPickupCollected(*pickup);
      world.Destroy(coin);
      return 0;
    }
    case Effect::BallBounce:
    case Effect::LineBounce:
      level.SpawnBounceParticles(under, up);
      return 0;
    case Effect::BouncyWall:
      level.SpawnBouncyWallParticles(under);
      return 0;
    case Effect::WallSmash: {
      engine::GameObject& wall = world.CreateObject("SmashedWall");
      wall.GetTransform().SetPosition(ball + glm::vec3(kBallRadius + kSmashedWall.x / 2, 0, 0));
      wall.GetTransform().SetLocalScale(kSmashedWall);
      level.SpawnSmashParticles(wall.GetTransform(), kBreak);
      world.Destroy(wall);
      return 0;
    }
    case Effect::BallDeathBlast:
    case Effect::BallDeath:
      level.BallDied(under, up);
      return 0;
  }
  return 0;
}

void Paste(const engine::Image& frame, glm::vec2 centre, engine::Image& sheet, glm::ivec2 cell) {
  const glm::ivec2 from = glm::ivec2(glm::round(centre)) - glm::ivec2(kCellPixels / 2);
  for (int y = 0; y < kCellPixels; ++y) {
    for (int x = 0; x < kCellPixels; ++x) {
      const glm::ivec2 at = from + glm::ivec2(x, y);
      if (at.x < 0 || at.y < 0 || at.x >= frame.size.x || at.y >= frame.size.y) continue;
      const std::size_t source = (static_cast<std::size_t>(at.y) * frame.size.x + at.x) * 4;
      const std::size_t target =
          (static_cast<std::size_t>(cell.y + y) * sheet.size.x + cell.x + x) * 4;
      std::memcpy(&sheet.rgba[target], &frame.rgba[source], 4);
    }
  }
}

// Plays one row and cuts its frames into the sheet; false when the level is gone.
bool PlayRow(LabGame& lab, const Row& row, int rowIndex, engine::Image& sheet) {
  LevelCommon* level = LevelCommon::CurrentLevel();
  engine::GraphicsSystem* graphics = lab.Game().Graphics();
  engine::Camera* camera = engine::Camera::Main();
  if (!level || !level->ball() || !graphics || !camera) return false;
  level->RestartLevel(true, false);
  lab.Seconds(kSettleSeconds);
  ClearAll(*level);
  engine::ParticleSystem* partner = System(*level, row.partner);
  if (partner) partner->SetEnabled(false);
  const glm::vec3 ball = level->ball()->GetTransform().Position();
  const float lead = Fire(lab, *level, row.effect, ball);
  double elapsed = 0;
  for (std::size_t column = 0; column < std::size(kFrameSeconds); ++column) {
    const double due = lead + kFrameSeconds[column];
    lab.Frames(static_cast<int>(std::lround((due - elapsed) * kFramesPerSecond)) - 1);
    engine::Image frame;
    graphics->CaptureNextFrame([&frame](const engine::Image& image) { frame = image; });
    lab.Frames(1);
    elapsed = due;
    // The camera may shake: the cell follows the spot, not the screen.
    const glm::vec2 centre(camera->WorldToScreenPoint(ball));
    const glm::ivec2 cell(kGutterPixels + static_cast<int>(column) * (kCellPixels + kGutterPixels),
                          kGutterPixels + rowIndex * (kCellPixels + kGutterPixels));
    Paste(frame, centre, sheet, cell);
  }
  if (partner) {
    partner->Clear();
    partner->SetEnabled(true);
  }
  return true;
}

}  // namespace

bool EffectSheet(LabGame& lab, const std::string& prefix, const std::string& themes,
                 std::ostream& out) {
  lab.Seconds(1);  // into the level
  LevelCommon* level = LevelCommon::CurrentLevel();
  if (!lab.Game().Graphics() || !level) return false;
  const std::string levelName = level->LevelName();
  std::vector<const DTheme*> chosen;
  if (!ChosenThemes(themes, chosen)) return false;
  if (chosen.empty()) chosen.push_back(&DTheme::Current());
  const int columns = static_cast<int>(std::size(kFrameSeconds));
  const int rows = static_cast<int>(std::size(kRows));
  for (const DTheme* theme : chosen) {
    DTheme::SetCurrent(*theme);
    DTheme::RefreshThemeItems();
    // The effects take their colours when the level makes them.
    if (!LevelCommon::LoadStandaloneLevel(levelName)) return false;
    lab.Seconds(kSettleSeconds);
    HideCanvases(lab.Engine().GetWorld());
    engine::Image sheet;
    sheet.size = {kGutterPixels + columns * (kCellPixels + kGutterPixels),
                  kGutterPixels + rows * (kCellPixels + kGutterPixels)};
    sheet.rgba.assign(static_cast<std::size_t>(sheet.size.x) * sheet.size.y * 4, kGutterGrey);
    for (int i = 0; i < rows; ++i) {
      if (!PlayRow(lab, kRows[i], i, sheet)) return false;
    }
    for (std::size_t i = 3; i < sheet.rgba.size(); i += 4) sheet.rgba[i] = 255;
    const std::string path = prefix + "_" + theme->id + ".png";
    std::string error;
    if (!engine::SavePng(path, sheet, error)) {
      out << engine::Json::MakeObject({{"error", engine::Json::MakeString(error)}}).Dump() << "\n";
      return false;
    }
    out << engine::Json::MakeObject({{"sheet", engine::Json::MakeString(path)}}).Dump() << "\n";
  }
  return true;
}

}  // namespace lab
