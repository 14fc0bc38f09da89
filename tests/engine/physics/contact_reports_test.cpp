// Contacts arrive after the step as Enter, Stay and Exit, on both sides and on the
// body's object; one whose collider an earlier handler switched off never arrives.
#include "physics_fixture.h"

namespace physics_test {
namespace {

using Contacts = PhysicsFixture;

std::vector<std::string> Events(const Listener& listener) {
  std::vector<std::string> events;
  for (auto& h : listener.heard) {
    if (events.empty() || events.back() != h.event) events.push_back(h.event);
  }
  return events;
}

TEST_F(Contacts, ATriggerIsEnteredStayedInAndLeftInThatOrderOnBothSides) {
  GameObject& zone = Box({0, 0}, {2, 4}, 0, "zone");
  zone.SetLayer(engine::PhysicsLayers::ByName("Checkpoint"));
  zone.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
  auto& zoneHears = zone.AddComponent<Listener>();
  // The collider sits on a child: the body's object hears as well as the child's.
  GameObject& ball = Ball({-3, 0}, {6, 0});
  ball.GetComponent<engine::CircleCollider>()->SetEnabled(false);
  GameObject& face = world.CreateObject("face", &ball);
  face.AddComponent<engine::CircleCollider>().SetRadius(0.5f);
  auto& ballHears = ball.AddComponent<Listener>();
  auto& faceHears = face.AddComponent<Listener>();

  Frames(80);  // 1.33 s: in at 0.25 s, out at 0.75 s

  std::vector<std::string> expected{"TriggerEnter", "TriggerStay", "TriggerExit"};
  EXPECT_EQ(Events(zoneHears), expected);
  EXPECT_EQ(Events(ballHears), expected);
  EXPECT_EQ(Events(faceHears), expected);
  EXPECT_EQ(zoneHears.heard.front().other, "face");
  EXPECT_EQ(ballHears.heard.front().other, "zone");
  // Inside for 3 units at 6 units a second: about 30 steps of staying.
  EXPECT_NEAR(ballHears.Count("TriggerStay"), 30, 2);
  EXPECT_EQ(ballHears.Count("CollisionEnter"), 0);
}

TEST_F(Contacts, ASolidContactBeginsStaysAndEndsWithTheBallRestingThenLifted) {
  Box({0, 0}, {6, 1}, 0, "floor", engine::PhysicsMaterial{});
  GameObject& ball = Ball({0, 1.2f}, {0, 0}, "ball", 1);
  auto& hears = ball.AddComponent<Listener>();
  Frames(30);
  Body(ball).SetPosition({0, 5});
  Frames(2);
  EXPECT_EQ(Events(hears),
            (std::vector<std::string>{"CollisionEnter", "CollisionStay", "CollisionExit"}));
  EXPECT_NEAR(At(ball).y, 5, 0.05f);
}

struct TwoWallsCase {
  bool firstHandlerSwitchesTheBallOff;
  int expectedHits;
};
class TwoWallsInOneStep : public PhysicsFixture,
                          public ::testing::WithParamInterface<TwoWallsCase> {};

// Two deadly walls meet under the ball, which lands on their seam in one step.
TEST_P(TwoWallsInOneStep, TheSecondContactIsDroppedOnceTheFirstKillsTheBall) {
  Box({-1, -1}, {2, 2}, 0, "left");
  Box({1, -1}, {2, 2}, 0, "right");
  GameObject& ball = Ball({0, 1.9f}, {0, -60});
  auto& hears = ball.AddComponent<Listener>();
  auto* collider = ball.GetComponent<engine::CircleCollider>();
  bool switchOff = GetParam().firstHandlerSwitchesTheBallOff;
  int deaths = 0;
  hears.onCollisionEnter = [&](const engine::Collision&) {
    ++deaths;
    if (switchOff) collider->SetEnabled(false);
  };
  Frames(4);
  EXPECT_EQ(deaths, GetParam().expectedHits);
  if (!switchOff) {
    ASSERT_GE(hears.heard.size(), 2u);
    EXPECT_EQ(hears.heard[0].frame, hears.heard[1].frame);  // both in one step
  }
}

INSTANTIATE_TEST_SUITE_P(Handlers, TwoWallsInOneStep,
                         ::testing::Values(TwoWallsCase{false, 2}, TwoWallsCase{true, 1}));

// The wall, made first, hears first, and destroys the ball on the spot.
TEST_F(Contacts, AnObjectDestroyedByTheFirstHearerIsNeitherTouchedNorLeft) {
  GameObject& wall = Box({0, 0}, {4, 1}, 0, "wall");
  auto& wallHears = wall.AddComponent<Listener>();
  wallHears.onCollisionEnter = [&](const engine::Collision& hit) { world.Destroy(hit.gameObject); };
  GameObject& ball = Ball({0, 2}, {0, -30});
  int ballHeard = 0;  // the ball's listener goes with the ball
  ball.AddComponent<Listener>().onCollisionEnter = [&](const engine::Collision&) { ++ballHeard; };
  Frames(10);
  EXPECT_EQ(Events(wallHears), std::vector<std::string>{"CollisionEnter"});
  EXPECT_EQ(ballHeard, 0);
}

TEST_F(Contacts, LayersMeetAsTheMatrixSaysAndAnObjectMayChangeLayer) {
  int player = engine::PhysicsLayers::ByName("Player");
  int wall = engine::PhysicsLayers::ByName("Wall");
  int bouncy = engine::PhysicsLayers::ByName("BouncyWall");
  physics.SetLayersCollide(player, wall, false);
  EXPECT_FALSE(physics.LayersCollide(wall, player));
  EXPECT_TRUE(physics.LayersCollide(player, bouncy));
  GameObject& floor = Box({0, 0}, {8, 1}, 0, "floor");
  GameObject& ball = Ball({0, 3}, {0, -6});
  auto& hears = ball.AddComponent<Listener>();
  Frames(60);
  EXPECT_EQ(hears.Count("CollisionEnter"), 0);
  EXPECT_LT(At(ball).y, 0);

  floor.SetLayer(bouncy);
  Body(ball).SetPosition({0, 3});
  Frames(40);
  EXPECT_EQ(hears.Count("CollisionEnter"), 1);
  EXPECT_GT(At(ball).y, 0.5f);
}

TEST(PhysicsLayers, AreFoundByNameAndUnknownNamesAreNone) {
  EXPECT_EQ(engine::PhysicsLayers::ByName("Default"), 0);
  for (const char* name : {"PlayerLine", "Wall", "BouncyWall", "SmashyWall", "Checkpoint",
                           "Finishline", "Pickup", "Player", "Obstacle", "CameraZone"}) {
    int layer = engine::PhysicsLayers::ByName(name);
    EXPECT_GT(layer, 0) << name;
    EXPECT_EQ(engine::PhysicsLayers::Name(layer), name);
  }
  EXPECT_EQ(engine::PhysicsLayers::ByName("wall"), -1);
  EXPECT_EQ(engine::PhysicsLayers::Name(99), "");
}

}  // namespace
}  // namespace physics_test
