// The switching ring plays headless: it is closed and in view, safe and deadly
// segments differ in form and layer, bounces score and move the stretch, a restart
// ends a transition, coins are banked once and the score is filed under survival.
#include <gtest/gtest.h>

#include <cmath>

#include "arena_fixture.h"
#include "core/game_settings.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "gameplay/arenas/switching_level.h"
#include "gameplay/arenas/switching_wall.h"
#include "gameplay/props/pickup.h"

namespace arena_test {
namespace {

SwitchingLevel& Ring(ArenaGame& game) {
  auto* level = dynamic_cast<SwitchingLevel*>(&game.Level());
  EXPECT_NE(level, nullptr);
  return *level;
}

std::vector<int> SafeIndexes(SwitchingLevel& level) {
  std::vector<int> safe;
  for (std::size_t i = 0; i < level.walls.size(); ++i)
    if (level.walls[i]->IsSafe()) safe.push_back(static_cast<int>(i));
  return safe;
}

// Scores one point and lets the transition finish.
void Score(ArenaGame& game) {
  Ring(game).BallBouncedOnSafeWall();
  game.Seconds(SwitchingLevel::kTransitionSeconds + 0.05f);
}

TEST(SwitchingArena, TheRingIsClosedInViewAndClearOfTheFigures) {
  ArenaGame game("switching-layout");
  ASSERT_NE(LevelCommon::LoadSwitchingMode(), nullptr);
  game.StartRun();
  SwitchingLevel& level = Ring(game);
  ASSERT_EQ(level.walls.size(), 16u);
  for (const auto& corner : level.cornerWalls) EXPECT_NE(corner.Get(), nullptr);
  // Every segment, at its larger safe size, lies within the narrowest view (just
  // above 4:3 at size 10) and below the top band, where the figures stand.
  glm::vec2 outer{0, 0};
  for (const auto& wall : level.walls) {
    engine::Transform& t = wall->GetTransform();
    glm::vec2 half = glm::abs(t.LossyScale()) * SwitchingWall::bcSafe / 2.0f;
    bool sideways = std::fmod(std::fabs(t.Rotation()), 180.0f) > 45;
    if (sideways) std::swap(half.x, half.y);
    outer = glm::max(outer, glm::abs(glm::vec2(t.Position())) + half);
  }
  EXPECT_LE(outer.x, 13.3f);
  EXPECT_LE(outer.y, 7.0f);
  EXPECT_GE(level.pickupPoints().size(), 1u);
  for (glm::vec3 point : level.pickupPoints()) {
    EXPECT_LT(std::fabs(point.x), 10.0f);
    EXPECT_LT(std::fabs(point.y), 5.0f);
  }
  // However it is sent, the ball ends on the ring and never outside it.
  for (glm::vec2 towards : {glm::vec2(1, 0), glm::vec2(-1, 0.3f), glm::vec2(0, 1),
                            glm::vec2(0.2f, -1), glm::vec2(1, 1), glm::vec2(-1, -1)}) {
    game.StartRun();
    game.PlaceBall({0, 0});
    game.Drive(glm::normalize(towards) * 60.0f);
    for (int frame = 0; frame < 120 && !level.didBallDie(); ++frame) {
      game.Frames(1);
      glm::vec2 at = game.BallPosition();
      ASSERT_LT(std::fabs(at.x), outer.x);
      ASSERT_LT(std::fabs(at.y), outer.y);
    }
  }
}

TEST(SwitchingArena, SafeAndDeadlySegmentsDifferInFormLayerAndSize) {
  ArenaGame game("switching-forms");
  ASSERT_NE(LevelCommon::LoadSwitchingMode(), nullptr);
  game.StartRun();
  SwitchingLevel& level = Ring(game);
  EXPECT_EQ(SafeIndexes(level).size(), 4u);
  int bouncy = engine::PhysicsLayers::ByName("BouncyWall");
  int deadly = engine::PhysicsLayers::ByName("Wall");
  for (const auto& wall : level.walls) {
    bool safe = wall->IsSafe();
    EXPECT_EQ(wall->Object().Layer(), safe ? bouncy : deadly);
    EXPECT_EQ(wall->safeForm->ActiveSelf(), safe);
    EXPECT_EQ(wall->deadlyForm->ActiveSelf(), !safe);
    const auto& material = wall->mr()->SharedMaterial();
    EXPECT_EQ(material,
              safe ? Assets::Instance().bouncyWallMaterial : Assets::Instance().wallMaterial);
  }
}

TEST(SwitchingArena, BouncesScoreMoveTheStretchAndShortenIt) {
  ArenaGame game("switching-score");
  ASSERT_NE(LevelCommon::LoadSwitchingMode(), nullptr);
  game.StartRun();
  game.Drive({0, 0});
  SwitchingLevel& level = Ring(game);
  // A second bounce within the transition scores nothing.
  int start = level.lastWallIndex();
  level.BallBouncedOnSafeWall();
  level.BallBouncedOnSafeWall();
  EXPECT_EQ(level.bounces(), 1);
  EXPECT_TRUE(level.inWallTransition());
  game.Seconds(SwitchingLevel::kTransitionSeconds + 0.05f);
  EXPECT_FALSE(level.inWallTransition());
  EXPECT_NE(level.lastWallIndex(), start);
  struct Step {
    int points;
    std::size_t safe;
  };
  for (Step step : {Step{4, 4}, Step{5, 3}, Step{10, 2}, Step{15, 1}, Step{21, 1}}) {
    while (level.bounces() < step.points) {
      int before = level.lastWallIndex();
      Score(game);
      EXPECT_NE(level.lastWallIndex(), before);
    }
    EXPECT_EQ(SafeIndexes(level).size(), step.safe) << step.points << " points";
  }
  // The safe stretch runs on from its start, round the end of the ring.
  std::vector<int> safe = SafeIndexes(level);
  EXPECT_EQ(safe.front(), level.lastWallIndex());
}

TEST(SwitchingArena, ARealBounceOnASafeSegmentScoresAndADeadlyOneKills) {
  ArenaGame game("switching-bounce");
  ASSERT_NE(LevelCommon::LoadSwitchingMode(), nullptr);
  game.StartRun();
  SwitchingLevel& level = Ring(game);
  auto aim = [&](bool safe) {
    for (const auto& wall : level.walls)
      if (wall->IsSafe() == safe) return glm::vec2(wall->GetTransform().Position());
    return glm::vec2(0, 0);
  };
  game.PlaceBall({0, 0});
  game.DriveAt(aim(true), 15);
  for (int frame = 0; frame < 120 && level.bounces() == 0; ++frame) game.Frames(1);
  EXPECT_EQ(level.bounces(), 1);
  EXPECT_FALSE(level.didBallDie());
  game.Seconds(0.3f);
  game.PlaceBall({0, 0});
  game.DriveAt(aim(false), 15);
  ASSERT_TRUE(game.UntilDeath());
  // The score is the survival record.
  EXPECT_EQ(ScoreManager::GetBestSurvivalScore(), 1);
  EXPECT_EQ(ScoreManager::GetDeathsForSurvival(), 1);
}

TEST(SwitchingArena, ARestartEndsATransitionUnderWay) {
  ArenaGame game("switching-restart");
  ASSERT_NE(LevelCommon::LoadSwitchingMode(), nullptr);
  game.StartRun();
  game.Drive({0, 0});
  SwitchingLevel& level = Ring(game);
  level.BallBouncedOnSafeWall();
  ASSERT_TRUE(level.inWallTransition());
  game.Level().RestartLevel(true, false);
  int start = level.lastWallIndex();
  std::vector<int> safe = SafeIndexes(level);
  EXPECT_EQ(level.bounces(), 0);
  EXPECT_FALSE(level.inWallTransition());
  game.Seconds(0.5f);
  EXPECT_EQ(level.lastWallIndex(), start);
  EXPECT_EQ(SafeIndexes(level), safe);
}

TEST(SwitchingArena, CoinsComeAfterTenSecondsAndAreBankedOnce) {
  ArenaGame game("switching-coins");
  ASSERT_NE(LevelCommon::LoadSwitchingMode(), nullptr);
  game.Frames(1);
  SwitchingLevel& level = Ring(game);
  level.minPickupTime = level.maxPickupTime = 0.1f;
  game.StartRun();
  game.Drive({0, 0});
  game.Seconds(9.5f);
  EXPECT_EQ(level.currentPickup(), nullptr);
  int before = GameSettings::CoinsCollected();
  // Takes the next coin as soon as it is placed, before another replaces it.
  auto collect = [&] {
    for (int frame = 0; frame < 120 && !level.currentPickup(); ++frame) game.Frames(1);
    engine::Handle<Pickup> coin = level.currentPickup();
    ASSERT_TRUE(coin);
    game.PlaceBall(coin->GetTransform().Position());
    game.Frames(2);
    ASSERT_TRUE(coin);
    EXPECT_FALSE(coin->Object().ActiveSelf());
  };
  collect();
  EXPECT_GT(ScoreManager::CurrentTime(), SwitchingLevel::kCoinsAfterSeconds);
  EXPECT_EQ(ScoreManager::CurrentCoins(), 1);
  // A restart from the pause menu keeps the coin for the next end of a run.
  game.Level().RestartLevel(true, true);
  EXPECT_EQ(GameSettings::CoinsCollected(), before);
  game.Seconds(LevelCommon::kIntroSeconds + 0.1f);
  game.Level().UnfreezeBallIfFirstInput();
  game.Drive({0, 0});
  game.Seconds(9.5f);
  collect();
  game.DriveAt({0, -20});
  ASSERT_TRUE(game.UntilDeath());
  EXPECT_EQ(GameSettings::CoinsCollected(), before + 2);
  LevelCommon::UnloadLevel();
  game.Frames(1);
  EXPECT_EQ(GameSettings::CoinsCollected(), before + 2);
}

}  // namespace
}  // namespace arena_test

namespace arena_test {
namespace {

glm::vec2 ADeadlySegment(SwitchingLevel& level) {
  for (const auto& wall : level.walls)
    if (!wall->IsSafe()) return glm::vec2(wall->GetTransform().Position());
  return {0, -20};
}

// The run's clock stops with the ball and its points stand; they are the survival
// best, and a poorer run leaves that best as it was.
TEST(SwitchingArena, ADeathStopsTheRunAndFilesItsPointsAsTheSurvivalBest) {
  ArenaGame game("switching-record");
  ASSERT_NE(LevelCommon::LoadSwitchingMode(), nullptr);
  game.StartRun();
  SwitchingLevel& level = Ring(game);
  game.Drive({0, 0});
  for (int point = 0; point < 3; ++point) Score(game);
  game.Seconds(1);
  EXPECT_GT(ScoreManager::CurrentTime(), 1.0f);
  game.DriveAt(ADeadlySegment(level), 15);
  ASSERT_TRUE(game.UntilDeath());
  float atDeath = ScoreManager::CurrentTime();
  game.Seconds(0.5f);  // the closing sequence, until the game-end screen
  EXPECT_EQ(ScoreManager::CurrentTime(), atDeath);
  EXPECT_EQ(level.bounces(), 3);
  EXPECT_EQ(SwitchingLevel::Bounces(), 3);
  EXPECT_EQ(ScoreManager::GetBestSurvivalScore(), 3);
  EXPECT_EQ(ScoreManager::GetDeathsForSurvival(), 1);
  // A poorer run leaves the best as it was.
  game.StartRun();
  game.PlaceBall({0, 0});
  game.DriveAt(ADeadlySegment(level), 15);
  ASSERT_TRUE(game.UntilDeath());
  EXPECT_EQ(ScoreManager::GetBestSurvivalScore(), 3);
  EXPECT_EQ(ScoreManager::GetDeathsForSurvival(), 2);
}

}  // namespace
}  // namespace arena_test
