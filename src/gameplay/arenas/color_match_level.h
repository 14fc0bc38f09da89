// The colour-match arena: the switching ring with another rule for the safe
// segments. Every segment shows one of seven colours, the ball wears one of them,
// and the safe segments are those of the ball's colour, always on one side; from 25
// points on, fewer of that side's segments take it.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "gameplay/arenas/color_wall.h"
#include "gameplay/arenas/switching_level.h"

namespace engine {
class SpriteRenderer;
}

class ColorMatchLevel : public SwitchingLevel {
 public:
  static constexpr int kSegmentsPerSide = 4;
  static constexpr int kSides = 4;
  static constexpr int kShrinkFromDifficulty = 4;  // difficulty 5 takes the first segment away

  const std::vector<engine::Handle<ColorWall>>& colorWalls() const { return colorWalls_; }
  ColorWallColors ballColor() const { return ballColor_; }

  void UpdatedWalls() override;
  void ClearColors();

 protected:
  void Start() override;

 private:
  void CollectBallSprites();

  std::vector<engine::Handle<ColorWall>> colorWalls_;
  std::vector<engine::Handle<engine::SpriteRenderer>> ballSprites_;
  bool ballSpritesCollected_ = false;
  ColorWallColors ballColor_ = ColorWallColors::NONE;
};
