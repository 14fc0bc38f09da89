// The whole game, through its own frame loop, at 30, 60 and 144 frames a second:
// physics steps are fixed, so the ball's flight and every obstacle's path, counted
// in steps from when each began, are the same at any frame rate. Obstacles used to
// step by the frame's delta, so at 144 frames a second they crawled.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "gameplay/ball/ball.h"
#include "gameplay/geometry/line_path_mover.h"
#include "gameplay/level/level_common.h"
#include "gameplay/track/shipped_content.h"
#include "support/headless_game.h"
#include "support/touches.h"

namespace {

constexpr int kSteps = 200;         // obstacle steps compared, 3.3 s of game time
constexpr double kPlaySeconds = 4;  // after the line: the ball's flight, to its end

struct Pose {
  glm::vec2 position;
  float degrees;
};

// Each physics step, where the ball (once it falls) and each obstacle (from its
// first step) stand.
struct StepTrace : engine::Component {
  std::vector<Pose> ball;
  std::map<const Obstacle*, std::vector<Pose>> obstacles;
  std::vector<const Obstacle*> order;  // as they first moved

  void FixedUpdate() override {
    LevelCommon* level = LevelCommon::CurrentLevel();
    if (!level) return;
    Ball* b = level->ball();
    if (b && !b->Frozen() && b->BallRigidBody())
      ball.push_back({b->BallRigidBody()->Position(), 0});
    for (Obstacle* obstacle : level->Object().GetComponentsInChildren<Obstacle>()) {
      engine::Rigidbody2D* body = obstacle->shapeRB.Get();
      if (!body) continue;
      auto [entry, fresh] = obstacles.try_emplace(obstacle);
      if (fresh) order.push_back(obstacle);
      entry->second.push_back({body->Position(), body->Rotation()});
    }
  }
};

// A set level whose first piece after the start has only obstacles that circle as
// they turn, all of them on: the first thing to move is such an obstacle. Chosen from
// the data, so that a redesign of the levels does not leave the test without one.
std::string LevelWithATurningCircler() {
  for (const shipped::ShippedLevel& level : shipped::Levels()) {
    if (level.community || level.file.pieces.empty()) continue;
    const LevelFile::Piece& first = level.file.pieces.front();
    auto found = shipped::Pieces().find(first.piece);
    if (found == shipped::Pieces().end()) continue;
    const std::vector<PieceFile::Obstacle>& obstacles = found->second.obstacles;
    bool any = false, all = true;
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
      if (!(first.obstaclesFlag & (1 << i))) continue;
      any = true;
      all = all && obstacles[i].motion == ObstacleMotion::MoveAndRotate &&
            obstacles[i].path.size() >= 2;
    }
    if (any && all) return level.file.name;
  }
  return {};
}

struct Played {
  std::vector<Pose> ball;
  std::vector<std::vector<Pose>> obstacles;
};

Played PlayAt(int fps) {
  test_support::TempFolder folder("frame-rate-" + std::to_string(fps));
  app::LaunchOptions options;
  options.level = LevelWithATurningCircler();
  EXPECT_FALSE(options.level.empty());
  auto game = test_support::StartHeadlessGame(folder.Path(), options);
  Played run;
  if (!game) return run;
  engine::Engine& engine = game->GetEngine();
  game->Step();  // the main scene's start-up sets the game's own rate first
  engine.SetTargetFrameRate(fps);
  auto& trace = engine.GetWorld().CreateObject("StepTrace").AddComponent<StepTrace>();
  auto frames = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * fps); ++i) game->Step();
  };
  frames(2);  // the level stands, the intro is over and the ball waits
  // One line under the ball, drawn by a finger as at every rate: down, across, up.
  engine::Camera* camera = engine::Camera::Main();
  EXPECT_NE(camera, nullptr);
  if (!camera) return run;
  auto pixels = [&](glm::vec2 world) {
    return glm::vec2(camera->WorldToScreenPoint(glm::vec3(world, 0)));
  };
  engine::HeadlessPlatform& platform = test_support::PlatformOf(*game);
  auto finger = [&](engine::InputEvent::Type type, glm::vec2 at) {
    test_support::Touch(platform, type, at, 0);
    game->Step();
  };
  finger(engine::InputEvent::Type::PointerDown, pixels({-4, -4}));
  finger(engine::InputEvent::Type::PointerMove, pixels({4, -2.5f}));
  finger(engine::InputEvent::Type::PointerUp, pixels({4, -2.5f}));
  frames(kPlaySeconds);
  EXPECT_EQ(engine.TargetFrameRate(), fps);
  run.ball = trace.ball;
  for (const Obstacle* obstacle : trace.order) run.obstacles.push_back(trace.obstacles[obstacle]);
  return run;
}

void ExpectSame(const std::vector<Pose>& a, const std::vector<Pose>& b, std::size_t steps,
                const char* what) {
  ASSERT_GE(a.size(), steps) << what;
  ASSERT_GE(b.size(), steps) << what;
  for (std::size_t step = 0; step < steps; ++step) {
    ASSERT_NEAR(a[step].position.x, b[step].position.x, 1e-4f) << what << " at step " << step;
    ASSERT_NEAR(a[step].position.y, b[step].position.y, 1e-4f) << what << " at step " << step;
    ASSERT_NEAR(a[step].degrees, b[step].degrees, 1e-3f) << what << " at step " << step;
  }
}

TEST(FrameRate, TheBallsFlightAndTheObstaclesPathsAreTheSameAtThirtySixtyAndOneFortyFour) {
  Played at60 = PlayAt(60);
  // Something moves along a path and turns meanwhile.
  ASSERT_FALSE(at60.obstacles.empty());
  const std::vector<Pose>& first = at60.obstacles.front();
  ASSERT_GE(first.size(), static_cast<std::size_t>(kSteps));
  EXPECT_GT(glm::distance(first.front().position, first[kSteps - 1].position), 1.0f);
  EXPECT_GT(std::fabs(first.front().degrees - first[kSteps - 1].degrees), 10.0f);
  // The ball fell, met the line and was sent back up, until it met a wall.
  bool rose = false;
  for (std::size_t i = 1; i < at60.ball.size(); ++i)
    rose = rose || at60.ball[i].position.y > at60.ball[i - 1].position.y;
  EXPECT_TRUE(rose);
  EXPECT_GT(at60.ball.size(), 30u);
  for (int fps : {30, 144}) {
    SCOPED_TRACE(fps);
    Played other = PlayAt(fps);
    // The same flight, ending in the same step.
    EXPECT_EQ(other.ball.size(), at60.ball.size());
    ExpectSame(other.ball, at60.ball, at60.ball.size(), "the ball");
    ASSERT_EQ(other.obstacles.size(), at60.obstacles.size());
    for (std::size_t i = 0; i < at60.obstacles.size(); ++i)
      ExpectSame(other.obstacles[i], at60.obstacles[i], kSteps, "an obstacle");
  }
}

}  // namespace
