// The colour-match ring plays headless: the safe segments are those of the ball's
// colour on one side, no other segment wears it, the safe part of the side shrinks
// from 25 points on, every colour is framed to stand out, and nothing is recorded.
#include <gtest/gtest.h>

#include "arena_fixture.h"
#include "content/themed_element.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "gameplay/arenas/color_match_level.h"
#include "gameplay/ball/ball.h"

namespace arena_test {
namespace {

ColorMatchLevel& Colours(ArenaGame& game) {
  auto* level = dynamic_cast<ColorMatchLevel*>(&game.Level());
  EXPECT_NE(level, nullptr);
  return *level;
}

void Score(ArenaGame& game) {
  Colours(game).BallBouncedOnSafeWall();
  game.Seconds(SwitchingLevel::kTransitionSeconds + 0.05f);
}

TEST(ColorMatchArena, OnlyTheBallsColourIsSafeAndItShrinksOnOneSide) {
  ArenaGame game("colours-rule");
  ASSERT_NE(LevelCommon::LoadColorMatchMode(), nullptr);
  game.StartRun();
  game.Drive({0, 0});
  ColorMatchLevel& level = Colours(game);
  EXPECT_EQ(level.GetGameType(), GameType::ColorMatch);
  ASSERT_EQ(level.colorWalls().size(), 16u);
  // Safe places on the chosen side by difficulty: 4 up to 24 points, then fewer.
  struct Step {
    int points;
    int most;   // safe segments at most
    int least;  // and at least
  };
  for (Step step : {Step{0, 4, 4}, Step{24, 4, 4}, Step{25, 4, 3}, Step{30, 3, 2}, Step{35, 2, 1},
                    Step{40, 1, 1}, Step{46, 1, 1}}) {
    while (level.bounces() < step.points) Score(game);
    ColorWallColors ball = level.ballColor();
    ASSERT_NE(ball, ColorWallColors::NONE);
    int safe = 0;
    int side = -1;
    for (const auto& wall : level.colorWalls()) {
      EXPECT_NE(wall->wallColor(), ColorWallColors::NONE);
      EXPECT_EQ(wall->wallColor() == ball, wall->IsSafe()) << step.points << " points";
      EXPECT_EQ(wall->mr()->SharedMaterial(), ColorWall::WallColorsDict().at(wall->wallColor()));
      if (!wall->IsSafe()) continue;
      ++safe;
      if (side < 0) side = wall->wallIndex;
      EXPECT_EQ(wall->wallIndex, side);
    }
    EXPECT_LE(safe, step.most) << step.points << " points";
    EXPECT_GE(safe, step.least) << step.points << " points";
  }
}

TEST(ColorMatchArena, TheBallWearsTheSafeColourAndEveryColourIsFramed) {
  ArenaGame game("colours-look");
  ASSERT_NE(LevelCommon::LoadColorMatchMode(), nullptr);
  game.StartRun();
  ColorMatchLevel& level = Colours(game);
  engine::Color wanted = ColorWall::WallColorToColor(level.ballColor());
  int painted = 0;
  for (ThemedElement* themed :
       level.ball()->Object().GetComponentsInChildren<ThemedElement>(true)) {
    if (themed->element != DTheme::ThemeElement::g_player) continue;
    auto* sprite = themed->Object().GetComponent<engine::SpriteRenderer>();
    if (!sprite) continue;
    ++painted;
    EXPECT_FALSE(themed->Enabled());
    EXPECT_EQ(sprite->GetColor(), wanted);
  }
  EXPECT_GE(painted, 1);
  EXPECT_EQ(ColorWall::WallColorsDict().size(), 7u);
  // A black and a white frame round each segment: any colour meets one it stands out from.
  for (const auto& wall : level.colorWalls()) {
    engine::GameObject* black = wall->Object().Find("FrameBlack");
    engine::GameObject* white = wall->Object().Find("FrameWhite");
    ASSERT_TRUE(black && white);
    EXPECT_EQ(black->GetComponent<engine::MeshRenderer>()->SharedMaterial()->MainColor(),
              engine::Color(0, 0, 0, 1));
    EXPECT_EQ(white->GetComponent<engine::MeshRenderer>()->SharedMaterial()->MainColor(),
              engine::Color(1, 1, 1, 1));
  }
}

TEST(ColorMatchArena, ADeathEndsTheRunAndKeepsNoRecord) {
  ArenaGame game("colours-death");
  ASSERT_NE(LevelCommon::LoadColorMatchMode(), nullptr);
  game.StartRun();
  ColorMatchLevel& level = Colours(game);
  Score(game);
  Score(game);
  glm::vec2 deadly{0, 0};
  for (const auto& wall : level.colorWalls())
    if (!wall->IsSafe()) deadly = wall->GetTransform().Position();
  game.PlaceBall({0, 0});
  game.DriveAt(deadly, 15);
  ASSERT_TRUE(game.UntilDeath());
  game.Seconds(1);
  EXPECT_EQ(ScoreManager::GetBestSurvivalScore(), 0);
  EXPECT_EQ(ScoreManager::GetDeathsForSurvival(), 0);
  EXPECT_EQ(game.gameEndSwitches, 1);
}

}  // namespace
}  // namespace arena_test
