// The survival arena plays headless: its layout keeps the ball in and lets the
// obstacles be seen coming, its clock stops with the ball, and it keeps no record.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "arena_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "gameplay/arenas/survival_level.h"
#include "gameplay/arenas/survival_obstacle.h"
#include "gameplay/arenas/survival_wall.h"
#include "gameplay/geometry/line.h"

namespace arena_test {
namespace {

constexpr float kWidestHalfWidth = 23.4f;    // 21:9 at the camera's size of 10
constexpr float kTallestHalfHeight = 12.0f;  // the largest size any arena sets
constexpr float kLargestShapeReach = 2.4f;   // a unit shape at the largest scale

SurvivalLevel& Survival(ArenaGame& game) {
  auto* level = dynamic_cast<SurvivalLevel*>(&game.Level());
  EXPECT_NE(level, nullptr);
  return *level;
}

// The inner half-size of the room the four walls leave, from their faces.
glm::vec2 Room(SurvivalLevel& level) {
  glm::vec2 room{1e9f, 1e9f};
  for (const auto& wall : level.walls) {
    glm::vec2 at = wall->GetTransform().Position();
    glm::vec2 centreToFace = glm::abs(at) - glm::vec2(15);  // the walls are 30 thick
    if (std::fabs(at.x) > std::fabs(at.y))
      room.x = std::min(room.x, centreToFace.x);
    else
      room.y = std::min(room.y, centreToFace.y);
  }
  return room;
}

TEST(SurvivalArena, HasFourWallsAndEightDifferentObstaclesThatStartOutOfView) {
  ArenaGame game("survival-layout");
  ASSERT_NE(LevelCommon::LoadSurvivalMode(), nullptr);
  game.Frames(1);
  SurvivalLevel& level = Survival(game);
  EXPECT_EQ(level.GetGameType(), GameType::Survival);
  EXPECT_EQ(level.walls.size(), 4u);
  ASSERT_GE(level.obstacles().size(), 8u);
  std::set<std::vector<float>> paths;
  std::set<std::string> shapes;
  for (const auto& obstacle : level.obstacles()) {
    EXPECT_FALSE(obstacle->Object().ActiveSelf());
    Line& path = *obstacle->path.Get();
    std::vector<float> flat;
    for (int i = 0; i < path.PointsCount(); ++i) {
      flat.push_back(path.GetPoint(i).point.x);
      flat.push_back(path.GetPoint(i).point.y);
    }
    paths.insert(flat);
    shapes.insert(obstacle->Object().Name());
    // Both ends stay out of the widest view under any offset and quarter turn.
    for (int end : {0, path.PointsCount() - 1}) {
      glm::vec2 p = path.GetPoint(end).point;
      for (glm::vec2 turned : {p, glm::vec2(-p.y, p.x)}) {
        glm::vec2 nearest = glm::abs(turned) - glm::vec2(obstacle->canHorizontalOffset ? 9 : 0,
                                                         obstacle->canVerticalOffset ? 6 : 0);
        bool out = nearest.x > kWidestHalfWidth + kLargestShapeReach ||
                   nearest.y > kTallestHalfHeight + kLargestShapeReach;
        EXPECT_TRUE(out) << obstacle->Object().Name() << " starts in view";
      }
    }
  }
  EXPECT_GE(paths.size(), 8u);
  EXPECT_GE(shapes.size(), 8u);
}

TEST(SurvivalArena, AtFullSqueezeTheRoomStaysPlayableAndTheBallCannotLeave) {
  ArenaGame game("survival-squeeze");
  ASSERT_NE(LevelCommon::LoadSurvivalMode(), nullptr);
  game.StartRun();
  SurvivalLevel& level = Survival(game);
  glm::vec2 rest = Room(level);
  EXPECT_LE(rest.x, 13.3f);  // wholly in a 4:3 view
  EXPECT_LE(rest.y, 9.5f);
  for (const auto& wall : level.walls) wall->SetSqueezeAmount(1, 2);
  game.Seconds(1);
  glm::vec2 squeezed = Room(level);
  EXPECT_GE(squeezed.x, 5.0f);
  EXPECT_GE(squeezed.y, 3.5f);
  EXPECT_LT(squeezed.x, rest.x);
  for (const auto& wall : level.walls) EXPECT_FALSE(wall->squeezing());
  // A fast ball dies on the wall instead of passing it.
  game.DriveAt({40, 3}, 80);
  EXPECT_TRUE(game.UntilDeath());
  EXPECT_LT(std::fabs(game.BallPosition().x), squeezed.x + 1);
}

TEST(SurvivalArena, ObstaclesComeAfterASecondAndAreSignalledBeforeTheyEnter) {
  ArenaGame game("survival-obstacles");
  ASSERT_NE(LevelCommon::LoadSurvivalMode(), nullptr);
  game.StartRun();
  game.Drive({0, 0});
  SurvivalLevel& level = Survival(game);
  EXPECT_EQ(level.obstaclesCount(), 0);
  game.Seconds(1.1f);
  ASSERT_EQ(level.obstaclesCount(), 1);
  SurvivalObstacle* active = nullptr;
  for (const auto& obstacle : level.obstacles())
    if (obstacle->Object().ActiveSelf()) active = obstacle.Get();
  ASSERT_NE(active, nullptr);
  glm::vec2 at = active->shape->GetTransform().Position();
  EXPECT_TRUE(std::fabs(at.x) > kWidestHalfWidth || std::fabs(at.y) > kTallestHalfHeight);
  ASSERT_NE(active->warning.Get(), nullptr);
  EXPECT_TRUE(active->warning->ActiveSelf());
  glm::vec2 mark = active->warning->GetTransform().Position();
  EXPECT_LE(std::fabs(mark.x), 11.0f);
  EXPECT_LE(std::fabs(mark.y), 7.0f);
  while (ScoreManager::CurrentTime() < 3.9f && !level.didBallDie()) {
    game.Frames(1);
    EXPECT_LE(level.obstaclesCount(), 2);
  }
}

TEST(SurvivalArena, TheClockStopsWithTheBallAndNothingIsRecorded) {
  ArenaGame game("survival-death");
  ASSERT_NE(LevelCommon::LoadSurvivalMode(), nullptr);
  game.StartRun();
  game.Drive({0, 0});
  game.Seconds(0.5f);
  float alive = ScoreManager::CurrentTime();
  EXPECT_NEAR(alive, 0.5f, 0.05f);
  game.Level().PauseGame(true);
  game.Seconds(0.5f);
  EXPECT_EQ(ScoreManager::CurrentTime(), alive);
  game.Level().PauseGame(false);
  game.DriveAt({0, -20});
  ASSERT_TRUE(game.UntilDeath());
  float atDeath = ScoreManager::CurrentTime();
  game.Seconds(2);
  EXPECT_EQ(ScoreManager::CurrentTime(), atDeath);
  EXPECT_EQ(ScoreManager::GetBestSurvivalScore(), 0);
  EXPECT_EQ(ScoreManager::GetDeathsForSurvival(), 0);
  EXPECT_EQ(game.gameEndSwitches, 1);
  // A restart clears the obstacles and starts the clocks again.
  game.StartRun();
  EXPECT_EQ(Survival(game).obstaclesCount(), 0);
  EXPECT_FALSE(game.Level().didBallDie());
}

}  // namespace
}  // namespace arena_test
