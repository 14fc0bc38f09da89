// Bodies: moved by the simulation and written to their transforms, teleported when
// the game moves their object, moved along paths when kinematic, drawn between
// their last two steps, and the same run twice from the same start.
#include <cmath>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using Bodies = PhysicsFixture;

TEST_F(Bodies, AFallingBodyIsWrittenToItsTransformAndDrawnBetweenItsSteps) {
  GameObject& ball = Ball({0, 10}, {6, 0}, "ball", 1);
  auto& body = Body(ball);
  Frames(1, 1.0 / 120);  // a step: the frame is drawn at the step
  float x0 = At(ball).x;
  EXPECT_NEAR(x0, 0.1f, 1e-4f);
  EXPECT_NEAR(body.InterpolatedPosition().x, 0, 1e-4f);  // one step behind, at its start
  Frames(1, 1.0 / 120);                                  // no step: half way to the next
  EXPECT_NEAR(physics.InterpolationFactor(), 0.5f, 1e-3f);
  EXPECT_NEAR(body.InterpolatedPosition().x, 0.05f, 1e-4f);
  // A child drawn through the offset sits where the interpolated body puts it.
  GameObject& face = world.CreateObject("face", &ball);
  face.GetTransform().SetLocalPosition(glm::vec2(1, 0));
  glm::vec2 drawnFace(body.InterpolationOffset() * face.GetTransform().LocalToWorld()[2]);
  EXPECT_NEAR(drawnFace.x, 1.05f, 1e-4f);
  EXPECT_LT(At(ball).y, 10);
  EXPECT_NEAR(body.Position().y, At(ball).y, 1e-5f);
}

TEST_F(Bodies, MovingTheObjectTeleportsItsBodyWithoutDrawingTheJump) {
  GameObject& ball = Ball({0, 0}, {6, 0});
  Frames(5);
  ball.GetTransform().SetPosition(glm::vec2(-20, 3));  // the ball's restart does this
  Frames(1);
  EXPECT_NEAR(At(ball).x, -19.9f, 1e-4f);
  EXPECT_NEAR(At(ball).y, 3, 1e-4f);
  glm::vec2 drawn = Body(ball).InterpolatedPosition();
  EXPECT_NEAR(drawn.x, -20, 0.11f);
  EXPECT_NEAR(drawn.y, 3, 1e-4f);
  EXPECT_NEAR(Body(ball).Velocity().x, 6, 1e-4f);
}

TEST_F(Bodies, TurningTheObjectOfAFrozenRotationBodyKeepsItsPathSmooth) {
  GameObject& ball = Ball({0, 0}, {6, 0});
  Body(ball).SetFreezeRotation(true);
  Frames(3);
  ball.GetTransform().SetRotation(40);  // the ball faces its way itself
  Frames(1);
  EXPECT_NEAR(ball.GetTransform().Rotation(), 40, 1e-3f);
  // Its position still interpolates from the step before.
  EXPECT_NEAR(Body(ball).InterpolatedPosition().x, 0.3f, 1e-4f);
}

// Moves its body along x by a tenth each physics step, as a path mover does.
class Mover : public engine::Component {
 public:
  int steps = 0;

 protected:
  void FixedUpdate() override {
    ++steps;
    auto* body = Object().GetComponent<engine::Rigidbody2D>();
    body->MovePosition({0.1f * static_cast<float>(steps), 0});
    body->SetAngularVelocity(90);
  }
};

TEST_F(Bodies, AKinematicMoverArrivesWhereToldAndPushesTheBall) {
  GameObject& obstacle = world.CreateObject("obstacle");
  obstacle.SetLayer(engine::PhysicsLayers::ByName("Obstacle"));
  auto& body = obstacle.AddComponent<engine::Rigidbody2D>();
  body.SetType(engine::BodyType::Kinematic);
  obstacle.AddComponent<engine::BoxCollider>().SetSize({1, 1});
  auto& mover = obstacle.AddComponent<Mover>();
  GameObject& ball = Ball({2, 0}, {0, 0});
  auto& hears = ball.AddComponent<Listener>();
  Frames(30);
  EXPECT_EQ(mover.steps, 30);
  EXPECT_FLOAT_EQ(At(obstacle).x, 3.0f);
  EXPECT_NEAR(obstacle.GetTransform().Rotation(), 45, 0.5f);  // 90 degrees a second
  EXPECT_EQ(hears.Count("CollisionEnter"), 1);
  EXPECT_GT(At(ball).x, 3.5f);  // pushed ahead
  EXPECT_NEAR(body.Velocity().x, 0, 1e-5f);
}

TEST_F(Bodies, AKinematicBodyKeepsStillAndGoesOnFallingWhenMadeDynamicAgain) {
  GameObject& ball = Ball({0, 0}, {0, 0}, "ball", 1);
  auto& body = Body(ball);
  body.SetIsKinematic(true);
  Frames(20);
  EXPECT_NEAR(At(ball).y, 0, 1e-6f);
  body.SetIsKinematic(false);
  body.SetVelocity({0, -1});
  Frames(30);
  EXPECT_LT(At(ball).y, -1);
}

struct Snapshot {
  std::vector<glm::vec2> positions;
  std::vector<float> rotations;
};

// Balls rain on a concave shelf with a hole, a spinning blade and bouncy walls.
Snapshot RunScene() {
  engine::Engine engine{std::make_unique<engine::HeadlessPlatform>()};
  auto& physics = engine.AddSystem<engine::PhysicsWorld>();
  physics.SetGravity({0, -10});
  engine::World& world = engine.GetWorld();
  GameObject& shelf = world.CreateObject("shelf");
  auto& polygon = shelf.AddComponent<engine::PolygonCollider>();
  polygon.SetPath(0, {{-8, -6}, {8, -6}, {8, 2}, {6, 2}, {6, -4}, {-6, -4}, {-6, 2}, {-8, 2}});
  polygon.SetPath(1, {{-1, -5.5f}, {1, -5.5f}, {1, -4.5f}, {-1, -4.5f}});
  polygon.SetMaterial({0.2f, 0.6f, 0.5f});
  GameObject& blade = world.CreateObject("blade");
  blade.GetTransform().SetPosition(glm::vec2(0, -1));
  auto& spin = blade.AddComponent<engine::Rigidbody2D>();
  spin.SetType(engine::BodyType::Kinematic);
  spin.SetAngularVelocity(120);
  blade.AddComponent<engine::BoxCollider>().SetSize({6, 0.3f});
  std::vector<engine::Rigidbody2D*> balls;
  for (int i = 0; i < 8; ++i) {
    GameObject& ball = world.CreateObject("ball");
    ball.GetTransform().SetPosition(glm::vec2(-4.3f + 1.1f * i, 4 + 0.7f * (i % 3)));
    auto& body = ball.AddComponent<engine::Rigidbody2D>();
    body.SetIsBullet(true);
    body.SetVelocity({3.0f - i, 0});
    auto& circle = ball.AddComponent<engine::CircleCollider>();
    circle.SetRadius(0.5f);
    circle.SetMaterial({0.3f, 0.9f, 0});
    balls.push_back(&body);
  }
  for (int frame = 0; frame < 400; ++frame) {
    engine.RunFrame();
    engine.GetPlatform().WaitForNextFrame(frame % 3 == 0 ? 1.0 / 45 : 1.0 / 72);
  }
  Snapshot snapshot;
  for (auto* body : balls) {
    snapshot.positions.push_back(body->Position());
    snapshot.rotations.push_back(body->Rotation());
  }
  return snapshot;
}

TEST(PhysicsDeterminism, TheSameStartGivesTheSamePositionsToTheLastBit) {
  Snapshot first = RunScene();
  Snapshot second = RunScene();
  ASSERT_EQ(first.positions.size(), second.positions.size());
  for (std::size_t i = 0; i < first.positions.size(); ++i) {
    EXPECT_EQ(first.positions[i].x, second.positions[i].x) << "ball " << i;
    EXPECT_EQ(first.positions[i].y, second.positions[i].y) << "ball " << i;
    EXPECT_EQ(first.rotations[i], second.rotations[i]) << "ball " << i;
  }
  // The scene did something: the balls left where they started.
  EXPECT_LT(first.positions[0].y, 2);
}

}  // namespace
}  // namespace physics_test
