// Obstacles on their paths: where they start, how they turn back or loop, that a
// mirrored spinner is unmirrored, and that they cover the same ground in the same
// game time at any frame rate.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody_2d.h"
#include "gameplay/ball/play_fixture.h"
#include "gameplay/geometry/line_path_mover.h"

namespace {

using play_test::PlayFixture;

struct MoverFixture : PlayFixture {
  struct Setup {
    ObstacleMotion motion = ObstacleMotion::Move;
    float speed = 5;
    std::vector<glm::vec3> path{{0, 0, 0}, {20, 0, 0}};
    bool loops = false;
    bool hasPath = true;
    bool body = false;
  };

  Obstacle& Make(const Setup& setup) {
    engine::Template blueprint{"obstacle", [&](engine::GameObject& root) {
                                 engine::GameObject& pathObject = root.CreateChild("Path");
                                 auto& line = pathObject.AddComponent<Line>();
                                 for (glm::vec3 p : setup.path) line.points.push_back({p});
                                 line.loops = setup.loops;
                                 engine::GameObject& shape = root.CreateChild("Shape");
                                 shape.AddComponent<engine::BoxCollider>();
                                 auto& mover = root.AddComponent<Obstacle>();
                                 mover.motion = setup.motion;
                                 mover.speed = setup.speed;
                                 mover.shape = &shape;
                                 if (setup.hasPath) mover.path = &line;
                                 if (setup.body) {
                                   auto& rb = shape.AddComponent<engine::Rigidbody2D>();
                                   rb.SetType(engine::BodyType::Kinematic);
                                   mover.shapeRB = &rb;
                                 }
                               }};
    return *world.Instantiate(blueprint).GetComponent<Obstacle>();
  }
  static glm::vec2 ShapeAt(Obstacle& mover) {
    return glm::vec2(mover.shape->GetTransform().Position());
  }
};

TEST_F(MoverFixture, StartStepChoosesTheEndAndTheMotion) {
  struct Case {
    const char* name;
    Setup setup;
    ObstacleMotion motion;
    int pathIndex;
    bool forward;
    float speed;
  };
  // A path away from the shape: the start step puts the shape on the end it starts from.
  const std::vector<glm::vec3> away{{10, 0, 0}, {30, 0, 0}};
  const Case cases[] = {
      {"forward", {ObstacleMotion::Move, 5, away}, ObstacleMotion::Move, 0, true, 5},
      {"negative speed starts at the far end",
       {ObstacleMotion::Move, -5},
       ObstacleMotion::Move,
       1,
       false,
       5},
      {"move without a path",
       {.motion = ObstacleMotion::Move, .hasPath = false},
       ObstacleMotion::DoNothing,
       0,
       true,
       5},
      {"move and spin without a path",
       {.motion = ObstacleMotion::MoveAndRotate, .speed = -2, .hasPath = false},
       ObstacleMotion::Rotate,
       0,
       true,
       -2},
      {"move and spin makes the speed positive",
       {ObstacleMotion::MoveAndRotate, -2},
       ObstacleMotion::MoveAndRotate,
       1,
       false,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Obstacle& mover = Make(c.setup);
    mover.Begin();  // before any physics step, which would already arrive and move on
    EXPECT_EQ(mover.motion, c.motion);
    EXPECT_EQ(mover.PathIndex(), c.pathIndex);
    EXPECT_EQ(mover.TraverseForward(), c.forward);
    EXPECT_FLOAT_EQ(mover.speed, c.speed);
    world.Destroy(mover.Object());
  }
}

TEST_F(MoverFixture, OpenPathTurnsBackAtEachEndAndLoopingPathGoesRound) {
  Obstacle& open = Make({.path = {{0, 0, 0}, {1, 0, 0}}});
  Obstacle& ring = Make({.path = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, .loops = true});
  // Both start on their first point and head for the second at once; at 5 units a
  // second a unit takes 12 steps.
  Frames(14);
  EXPECT_FALSE(open.TraverseForward());
  EXPECT_EQ(open.PathIndex(), 0);
  EXPECT_EQ(ring.PathIndex(), 2);
  Frames(12);
  EXPECT_TRUE(open.TraverseForward());
  EXPECT_EQ(open.PathIndex(), 1);
  Frames(12 + 10);  // up the side, the diagonal home (17 steps), and on
  EXPECT_EQ(ring.PathIndex(), 1);
  EXPECT_TRUE(ring.TraverseForward());
}

TEST_F(MoverFixture, SecondStartRestartsFromTheFirstPoint) {
  Obstacle& mover = Make({.speed = -5, .path = {{10, 0, 0}, {30, 0, 0}}});
  Frames(3);
  mover.Begin();
  EXPECT_EQ(mover.PathIndex(), 0);
  EXPECT_TRUE(mover.TraverseForward());
}

// Pieces are built where the track starts and then moved along it; their sliders used
// to set off from where the piece was built and crawl across the track to their path.
TEST_F(MoverFixture, ABodyOnAPieceMovedFarAlongStartsOnItsPathAndFollowsThePiece) {
  for (float speed : {5.0f, -5.0f}) {
    SCOPED_TRACE(speed);
    // The body joins the physics world where the piece is built, then the piece moves.
    engine::GameObject& piece = world.CreateObject("piece");
    Obstacle& mover = Make({.speed = speed, .path = {{10, -3, 0}, {10, 3, 0}}, .body = true});
    mover.Object().SetParent(&piece, false);
    const glm::vec2 far{400, 30};
    piece.GetTransform().SetPosition(glm::vec3(far, 0));
    Frames(1);
    glm::vec2 first = far + glm::vec2(10, speed > 0 ? -3 : 3);
    EXPECT_NEAR(glm::distance(mover.shapeRB->Position(), first), 0.0f, 1e-4f);
    Frames(30);
    // Still on its path, half a second along it.
    glm::vec2 at = mover.shapeRB->Position();
    EXPECT_NEAR(at.x, far.x + 10, 1e-4f);
    EXPECT_NEAR(std::fabs(at.y - first.y), 5.0f * 30 / 60, 1e-3f);
    // The piece moves again mid-run: the shape goes with it and keeps to its path.
    piece.GetTransform().SetPosition(glm::vec3(far + glm::vec2(100, 0), 0));
    Frames(2);
    EXPECT_NEAR(mover.shapeRB->Position().x, far.x + 110, 1e-4f);
    world.Destroy(piece);
    Frames(1);
  }
}

TEST_F(MoverFixture, SpinnerUnderAMirroredParentIsUnmirroredWhereThePieceMirrorsIt) {
  struct Case {
    glm::vec2 parentScale, shapeAt;
  };
  // A shape off its obstacle's origin, as in a piece: under either flip it stays where
  // the flip puts it, not turned half round into the neighbouring piece.
  const Case cases[] = {{{-1, 1}, {-4, 1}}, {{1, -1}, {4, -1}}, {{-1, -1}, {-4, -1}}};
  for (const Case& c : cases) {
    engine::GameObject& parent = world.CreateObject("mirrored piece");
    parent.GetTransform().SetLocalScale(c.parentScale);
    Obstacle& mover = Make({.motion = ObstacleMotion::Rotate, .hasPath = false});
    mover.shape->GetTransform().SetLocalPosition(glm::vec3(4, 1, 0));
    mover.Object().SetParent(&parent, false);
    mover.Begin();
    EXPECT_GT(mover.shape->GetTransform().LossyScale().x, 0) << c.parentScale.x << c.parentScale.y;
    EXPECT_NEAR(glm::distance(ShapeAt(mover), c.shapeAt), 0, 1e-4f)
        << c.parentScale.x << " " << c.parentScale.y;
    world.Destroy(parent);
    Frames(1);
  }
}

// Obstacles used to step by the frame's delta once a physics step, so at 144 frames
// a second they crawled and at 30 they raced.
TEST(PathMover, CoversTheSameGroundInTheSameGameTimeAtAnyFrameRate) {
  struct Run {
    glm::vec2 free, onBody;
    float spin;
  };
  // An odd count: at 30 frames a second the first frame steps once, then twice a frame.
  constexpr int kSteps = 91;
  auto runAt = [](int fps) {
    struct Game : MoverFixture {
      void TestBody() override {}
    } game;
    Obstacle& free = game.Make({.motion = ObstacleMotion::MoveAndRotate, .speed = 5});
    Obstacle& onBody = game.Make({.speed = 5, .body = true});
    game.RunSteps(kSteps, fps);
    return Run{MoverFixture::ShapeAt(free), onBody.shapeRB->Position(),
               free.shape->GetTransform().Rotation()};
  };
  Run at60 = runAt(60);
  // 5 units a second; the first step only arrives at the first point, where it stands.
  EXPECT_NEAR(at60.free.x, 5.0f * (kSteps - 1) / 60, 1e-4f);
  for (int fps : {30, 144}) {
    SCOPED_TRACE(fps);
    Run other = runAt(fps);
    EXPECT_NEAR(other.free.x, at60.free.x, 1e-4f);
    EXPECT_NEAR(other.onBody.x, at60.onBody.x, 1e-4f);
    EXPECT_NEAR(other.spin, at60.spin, 1e-3f);
  }
}

}  // namespace
