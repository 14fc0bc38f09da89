/*
 * Paints ring segments in shared colour materials and makes them safe or deadly for the ball. The
 * first segment to wake fills the shared material table. The four-argument SetColor decides
 * whether a segment matches the ball, and the two-argument one stores the colour, puts on its
 * material and hands safety to SwitchingWall::SetLayer.
 */
#include "gameplay/arenas/color_wall.h"

#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/random.h"
#include "engine/scene/service_store.h"

namespace {

constexpr int kColorCount = static_cast<int>(ColorWallColors::MAX);

struct ColorWallMaterials {
  bool made = false;
  std::map<ColorWallColors, std::shared_ptr<engine::Material>> byColor;
};
ColorWallMaterials& Materials() { return engine::Services().Get<ColorWallMaterials>(); }

}  // namespace

const std::map<ColorWallColors, std::shared_ptr<engine::Material>>& ColorWall::WallColorsDict() {
  return Materials().byColor;
}

engine::Color ColorWall::WallColorToColor(ColorWallColors color) {
  switch (color) {
    case ColorWallColors::Red:
      return {1, 0, 0, 1};
    case ColorWallColors::Green:
      return {0, 0.5f, 0, 1};
    case ColorWallColors::Blue:
      return {0, 0, 1, 1};
    case ColorWallColors::Yellow:
      return {1, 0.9215686f, 0.0156863f, 1};
    case ColorWallColors::Magenta:
      return {1, 0, 1, 1};
    case ColorWallColors::White:
      return {1, 1, 1, 1};
    case ColorWallColors::Black:
      return {0, 0, 0, 1};
    default:
      return {0, 0, 0, 0};
  }
}

void ColorWall::Awake() {
  // The base must run first: it fills the renderer handle that mr() reads below.
  SwitchingWall::Awake();
  ColorWallMaterials& materials = Materials();
  if (materials.made) return;
  materials.made = true;
  engine::MeshRenderer* renderer = mr();
  for (int i = 0; i < kColorCount; ++i) {
    auto color = static_cast<ColorWallColors>(i);
    // A copy is tinted, so the segment's own shared material keeps its colour.
    auto material = renderer && renderer->SharedMaterial()
                        ? std::make_shared<engine::Material>(*renderer->SharedMaterial())
                        : std::make_shared<engine::Material>();
    material->SetMainColor(WallColorToColor(color));
    materials.byColor[color] = material;
  }
}

void ColorWall::SetColor(int wall, int piece, int pieceMax, ColorWallColors color) {
  // With places 0 to 3, a pieceMax of 0 makes the whole side safe, while 4 leaves just `piece`.
  bool safe = wallIndex == wall && (indexWithinWall >= pieceMax || indexWithinWall == piece);
  if (safe) {
    SetColor(color, true);
    return;
  }
  int ball = static_cast<int>(color);
  int other = engine::Random::Range(0, kColorCount);
  if (other == ball) {
    // The offset runs from 1 to 5, so the sum can't come back to the ball's colour: 6 + 5 = 11
    // wraps to 4.
    other = ball + engine::Random::Range(1, kColorCount - 1);
    if (other >= kColorCount) other -= kColorCount;
  }
  SetColor(static_cast<ColorWallColors>(other), false);
}

void ColorWall::SetColor(ColorWallColors color, bool safeColor) {
  wallColor_ = color;
  auto found = WallColorsDict().find(color);
  if (found != WallColorsDict().end()) SetMaterial(found->second);
  SetLayer(safeColor);
}
