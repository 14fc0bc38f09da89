// A segment of the colour-match ring: the switching segment, painted in one of seven
// colours. It is safe when it wears the ball's colour.
#pragma once

#include <map>
#include <memory>

#include "engine/graphics/color.h"
#include "gameplay/arenas/switching_wall.h"

enum class ColorWallColors {
  NONE = -1,
  Red = 0,
  Green = 1,
  Blue = 2,
  Yellow = 3,
  Magenta = 4,
  White = 5,
  Black = 6,
  MAX = 7,
};

class ColorWall : public SwitchingWall {
 public:
  // The seven materials, one per colour, made by the first segment from its own.
  static const std::map<ColorWallColors, std::shared_ptr<engine::Material>>& WallColorsDict();
  static engine::Color WallColorToColor(ColorWallColors color);

  ColorWallColors wallColor() const { return wallColor_; }

  // Safe when the segment is on side `wall` and at place `piece` or at `pieceMax` or
  // beyond; any other segment gets a colour other than `color`.
  void SetColor(int wall, int piece, int pieceMax, ColorWallColors color);
  void SetColor(ColorWallColors color, bool safeColor);
  void ClearColor() { wallColor_ = ColorWallColors::NONE; }

 protected:
  void Awake() override;

 private:
  ColorWallColors wallColor_ = ColorWallColors::NONE;
};
