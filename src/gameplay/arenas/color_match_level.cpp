/*
 * Each UpdatedWalls draws one colour, side and segment, hands the same draw to every wall and
 * paints the ball to match. The walls are gathered in Start, the ball's sprites on the first
 * update that finds a ball.
 */
#include "gameplay/arenas/color_match_level.h"

#include <algorithm>

#include "content/themed_element.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/random.h"
#include "gameplay/ball/ball.h"

void ColorMatchLevel::Start() {
  SetGameType(GameType::ColorMatch);
  colorWalls_.clear();
  if (wallsContainer) {
    for (ColorWall* wall : wallsContainer->GetComponentsInChildren<ColorWall>(true))
      colorWalls_.emplace_back(wall);
  }
  // Comes last, so that the walls are in place for whatever the base class starts.
  SwitchingLevel::Start();
}

void ColorMatchLevel::ClearColors() {
  for (const auto& wall : colorWalls_) {
    if (wall) wall->ClearColor();
  }
}

void ColorMatchLevel::UpdatedWalls() {
  ClearColors();
  // The draws keep this order: colour, side, segment, then each unsafe segment's.
  auto color = static_cast<ColorWallColors>(
      engine::Random::Range(0, static_cast<int>(ColorWallColors::MAX)));
  int side = engine::Random::Range(0, kSides);
  int piece = engine::Random::Range(0, kSegmentsPerSide);
  // Up to difficulty 4 this is 0, at 5 it is 1, and from 8 on it stays at 4.
  int pieceMax = std::clamp(difficulty_ - kShrinkFromDifficulty, 0, kSegmentsPerSide);
  for (const auto& wall : colorWalls_) {
    if (wall) wall->SetColor(side, piece, pieceMax, color);
  }
  ballColor_ = color;
  if (!ballSpritesCollected_) CollectBallSprites();
  for (const auto& sprite : ballSprites_) {
    if (sprite) sprite->SetColor(ColorWall::WallColorToColor(color));
  }
}

// The ball's body takes the player's colour role; here the arena paints it instead.
void ColorMatchLevel::CollectBallSprites() {
  Ball* theBall = ball();
  // The flag is still false here, so the next update looks for the ball again.
  if (!theBall) return;
  ballSpritesCollected_ = true;
  constexpr bool kIncludeInactive = true;
  for (ThemedElement* themed :
       theBall->Object().GetComponentsInChildren<ThemedElement>(kIncludeInactive)) {
    if (themed->element != DTheme::ThemeElement::g_player) continue;
    auto* sprite = themed->Object().GetComponent<engine::SpriteRenderer>();
    // Checked before switching the element off, so one without a sprite is left as it was.
    if (!sprite) continue;
    themed->SetEnabled(false);
    ballSprites_.emplace_back(sprite);
  }
}
