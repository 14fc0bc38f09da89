// Colliders take the shape their object gives them: mirrored by a parent, cut
// round holes, concave yet solid inside, and reshaped every frame without
// starting their contacts over.
#include "physics_fixture.h"

namespace physics_test {
namespace {

using Shapes = PhysicsFixture;

// An L in the first quadrant: a foot along x, a leg up y, and the notch between.
const std::vector<glm::vec2> kL{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};

struct MirrorCase {
  glm::vec2 parentScale;
  glm::vec2 probe;  // where a small ball waits, in the L's own unmirrored space
  bool mirroredProbe;
  bool inside;
};
class MirroredTrigger : public PhysicsFixture, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(MirroredTrigger, FindsBallsWhereTheMirroredShapeIsAndOnlyThere) {
  const MirrorCase& c = GetParam();
  GameObject& parent = world.CreateObject("piece");
  parent.GetTransform().SetLocalScale(c.parentScale);
  GameObject& zone = world.CreateObject("zone", &parent);
  auto& polygon = zone.AddComponent<engine::PolygonCollider>();
  polygon.SetPoints(kL);
  polygon.SetIsTrigger(true);
  glm::vec2 at = c.mirroredProbe ? c.probe * c.parentScale : c.probe;
  GameObject& probe = Ball(at, {0, 0}, "probe");
  probe.GetComponent<engine::CircleCollider>()->SetRadius(0.2f);
  auto& hears = probe.AddComponent<Listener>();
  Frames(2);
  EXPECT_EQ(hears.Count("TriggerEnter"), c.inside ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Probes, MirroredTrigger,
    ::testing::Values(MirrorCase{{-1, 1}, {2.5f, 0.5f}, true, true},   // in the foot
                      MirrorCase{{-1, 1}, {0.5f, 2.5f}, true, true},   // in the leg
                      MirrorCase{{-1, 1}, {0.5f, 0.5f}, true, true},   // deep inside, far
                                                                       // from every edge
                      MirrorCase{{-1, 1}, {2.2f, 2.2f}, true, false},  // in the notch
                      MirrorCase{{-1, 1}, {2.5f, 0.5f}, false, false},
                      MirrorCase{{1, -1}, {2.5f, 0.5f}, true, true},
                      MirrorCase{{1, -1}, {2.2f, 2.2f}, true, false},
                      MirrorCase{{1, -1}, {0.5f, 2.5f}, false, false}));

TEST_F(Shapes, AStaticColliderFollowsItsObjectWhenTheObjectMoves) {
  GameObject& wall = Box({0, 0}, {2, 2}, 0, "wall");
  wall.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
  GameObject& probe = Ball({5, 0}, {0, 0}, "probe");
  auto& hears = probe.AddComponent<Listener>();
  Frames(2);
  EXPECT_EQ(hears.Count("TriggerEnter"), 0);
  wall.GetTransform().SetPosition(glm::vec2(5, 0.5f));
  Frames(2);
  EXPECT_EQ(hears.Count("TriggerEnter"), 1);
}

struct HoleCase {
  glm::vec2 drop;
  bool holeFirst;   // the paths' order must not matter
  bool closedRing;  // a path that repeats its first point at the end, as walls give them
  float restsAt;
};
class PolygonWithHole : public PhysicsFixture, public ::testing::WithParamInterface<HoleCase> {};

// A 6 by 6 square with a 2 by 2 hole in its middle. A ball (1 wide) in the hole
// falls to the hole's floor; one dropped from above lands on the top.
TEST_P(PolygonWithHole, IsEmptyInsideTheHoleAndSolidAroundIt) {
  const HoleCase& c = GetParam();
  std::vector<glm::vec2> outer{{-3, -3}, {3, -3}, {3, 3}, {-3, 3}};
  std::vector<glm::vec2> hole{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  if (c.closedRing) {
    outer.push_back(outer.front());
    hole.push_back(hole.front());
  }
  GameObject& block = world.CreateObject("block");
  block.SetLayer(engine::PhysicsLayers::ByName("Wall"));
  auto& polygon = block.AddComponent<engine::PolygonCollider>();
  polygon.SetPath(0, c.holeFirst ? hole : outer);
  polygon.SetPath(1, c.holeFirst ? outer : hole);
  polygon.SetMaterial(engine::PhysicsMaterial{});
  GameObject& ball = Ball(c.drop, {0, 0}, "ball", 1);
  Frames(120);
  EXPECT_NEAR(At(ball).y, c.restsAt, 0.05f);
  EXPECT_NEAR(At(ball).x, c.drop.x, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Drops, PolygonWithHole,
                         ::testing::Values(HoleCase{{0, 0.4f}, false, false, -0.5f},
                                           HoleCase{{0, 0.4f}, true, true, -0.5f},
                                           HoleCase{{0.3f, 0}, false, true, -0.5f},
                                           HoleCase{{2, 5}, false, false, 3.5f},
                                           HoleCase{{-2, 5}, true, true, 3.5f}));

// A band of two rings, as a looping wall gives it: solid between them only.
TEST_F(Shapes, ALoopingWallIsSolidOnlyBetweenItsRings) {
  GameObject& ring = world.CreateObject("ring");
  auto& polygon = ring.AddComponent<engine::PolygonCollider>();
  polygon.SetPath(0, {{-4, -4}, {4, -4}, {4, 4}, {-4, 4}, {-4, -4}});
  polygon.SetPath(1, {{-3, -3}, {3, -3}, {3, 3}, {-3, 3}, {-3, -3}});
  polygon.SetIsTrigger(true);
  std::vector<Listener*> probes;
  for (glm::vec2 at : {glm::vec2(0, 0), glm::vec2(3.5f, 0), glm::vec2(0, -3.5f)}) {
    GameObject& probe = Ball(at, {0, 0}, "probe");
    probe.GetComponent<engine::CircleCollider>()->SetRadius(0.2f);
    probes.push_back(&probe.AddComponent<Listener>());
  }
  Frames(2);
  EXPECT_EQ(probes[0]->Count("TriggerEnter"), 0);
  EXPECT_EQ(probes[1]->Count("TriggerEnter"), 1);
  EXPECT_EQ(probes[2]->Count("TriggerEnter"), 1);
}

// Stretches its object every frame, as the drawer does with the line under the finger.
class Stretcher : public engine::Component {
 protected:
  void Update() override {
    glm::vec2 scale = GetTransform().LocalScale();
    GetTransform().SetLocalScale({scale.x + 0.05f, scale.y});
  }
};

// Rebuilds its polygon every frame with moving points.
class Redrawer : public engine::Component {
 protected:
  void Update() override {
    width_ += 0.05f;
    GetObject().GetComponent<engine::PolygonCollider>()->SetPoints(
        {{-width_, -0.5f}, {width_, -0.5f}, {width_, 0.5f}, {-width_, 0.5f}});
  }

 private:
  GameObject& GetObject() { return Object(); }
  float width_ = 1;
};

TEST_F(Shapes, AColliderReshapedEveryFrameKeepsItsContactGoing) {
  GameObject& line = Box({-3, 0}, {1, 1}, 0, "line", engine::PhysicsMaterial{});
  line.AddComponent<Stretcher>();
  GameObject& strip = world.CreateObject("strip");
  strip.GetTransform().SetPosition(glm::vec2(3, 0));
  strip.AddComponent<engine::PolygonCollider>().SetMaterial(engine::PhysicsMaterial{});
  strip.AddComponent<Redrawer>();
  GameObject& onLine = Ball({-3, 1.0f}, {0, 0}, "a", 1);
  GameObject& onStrip = Ball({3, 1.0f}, {0, 0}, "b", 1);
  auto& lineHears = onLine.AddComponent<Listener>();
  auto& stripHears = onStrip.AddComponent<Listener>();
  Frames(90);
  for (auto* hears : {&lineHears, &stripHears}) {
    EXPECT_EQ(hears->Count("CollisionEnter"), 1);
    EXPECT_EQ(hears->Count("CollisionExit"), 0);
    EXPECT_GT(hears->Count("CollisionStay"), 80);
  }
  EXPECT_NEAR(At(onLine).y, 1.0f, 0.05f);
  EXPECT_NEAR(At(onStrip).y, 1.0f, 0.05f);
}

TEST_F(Shapes, ASwitchedOffColliderIsGoneAtOnceAndBackWhenSwitchedOn) {
  GameObject& floor = Box({0, 0}, {6, 1}, 0, "floor", engine::PhysicsMaterial{});
  auto* collider = floor.GetComponent<engine::BoxCollider>();
  GameObject& ball = Ball({0, 1.0f}, {0, 0}, "ball", 1);
  Frames(10);
  collider->SetEnabled(false);
  Frames(30);
  EXPECT_LT(At(ball).y, 0);
  Body(ball).SetPosition({0, 1.0f});
  Body(ball).SetVelocity({0, 0});
  collider->SetEnabled(true);
  Frames(20);
  EXPECT_NEAR(At(ball).y, 1.0f, 0.05f);
}

}  // namespace
}  // namespace physics_test
