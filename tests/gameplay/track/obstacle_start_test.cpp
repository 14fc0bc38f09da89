// A shipped level's sliders and presses, one second in: each stands on its own path
// in its own piece. They used to start where the piece was built, at the track's
// start, and crawl along the track towards where they belonged.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/game_object.h"
#include "gameplay/geometry/line_path_mover.h"
#include "gameplay/level/level_common.h"
#include "support/headless_game.h"

namespace {

constexpr double kSecondsIn = 1;
constexpr int kFramesPerSecond = 60;

// How far a point is from a polyline given in world points.
float DistanceToPath(glm::vec2 at, const Obstacle& mover) {
  const Line& line = *mover.path.Get();
  auto world = [&](int i) {
    return line.GetTransform().TransformPoint(glm::vec2(line.GetPoint(i).point));
  };
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i + 1 < line.PointsCount(); ++i) {
    glm::vec2 a = world(i), b = world(i + 1), ab = b - a;
    float t =
        glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(at - a, ab) / glm::dot(ab, ab), 0.f, 1.f) : 0.f;
    best = std::min(best, glm::distance(at, a + t * ab));
  }
  return best;
}

TEST(ObstacleStart, EveryMovingObstacleIsOnItsPathInItsPieceFromTheStart) {
  for (const char* level : {"SandwichPress", "TimeOfDay"}) {
    SCOPED_TRACE(level);
    test_support::TempFolder folder(std::string("obstacle-start-") + level);
    app::LaunchOptions options;
    options.level = level;
    auto game = test_support::StartHeadlessGame(folder.Path(), options);
    ASSERT_TRUE(game);
    for (int i = 0; i < static_cast<int>(kSecondsIn * kFramesPerSecond); ++i) game->Step();
    LevelCommon* current = LevelCommon::CurrentLevel();
    ASSERT_NE(current, nullptr);
    int onPaths = 0;
    for (Obstacle* mover : current->Object().GetComponentsInChildren<Obstacle>()) {
      if (mover->motion != ObstacleMotion::Move && mover->motion != ObstacleMotion::MoveAndRotate)
        continue;
      engine::Rigidbody2D* body = mover->shapeRB.Get();
      ASSERT_NE(body, nullptr);
      ++onPaths;
      EXPECT_LT(DistanceToPath(body->Position(), *mover), 1e-3f)
          << mover->Object().Parent()->Parent()->Name() << " at " << body->Position().x << ", "
          << body->Position().y;
    }
    EXPECT_GE(onPaths, 2);
  }
}

}  // namespace
