// The smashable wall: cracks at the first hit, breaks at the last, counts two
// touches closer than 0.15 s as one, and lets the ball through when one hit is all
// it takes.
#include <gtest/gtest.h>

#include "core/game_settings.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "gameplay/ball/level_fixture.h"
#include "gameplay/props/smashable_wall.h"

namespace {

struct WallFixture : play_test::LevelFixture {
  // Separate objects, because the tests tell the looks apart by address.
  std::shared_ptr<engine::Material> clean = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> cracked = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> veryCracked = std::make_shared<engine::Material>();

  // The damaged looks go into the shared Assets before the wall is built. The box is 1 wide, so a
  // wall centred at x 3 spans 2.5 to 3.5.
  SmashableWall& MakeWall() {
    Assets::Instance().smashyWallMaterialCracked = cracked;
    Assets::Instance().smashyWallMaterialVCracked = veryCracked;
    engine::Template blueprint{"smashy", [this](engine::GameObject& root) {
                                 root.SetLayer(Layer("SmashyWall"));
                                 root.AddComponent<engine::BoxCollider>().SetSize({1, 6});
                                 root.AddComponent<engine::MeshRenderer>().SetSharedMaterial(clean);
                                 root.AddComponent<SmashableWall>();
                               }};
    return *world.Instantiate(blueprint).GetComponent<SmashableWall>();
  }
  static engine::Material* Look(SmashableWall& wall) {
    return wall.Object().GetComponent<engine::MeshRenderer>()->SharedMaterial().get();
  }
};

TEST_F(WallFixture, CracksAtTheFirstHitAndBreaksAtTheSecond) {
  SmashableWall& wall = MakeWall();
  wall.CheckWallHit();
  EXPECT_EQ(wall.BouncesCount(), 1);
  EXPECT_EQ(Look(wall), cracked.get());
  EXPECT_TRUE(wall.Object().ActiveSelf());
  Frames(6);  // 0.1 s: the same hit
  wall.CheckWallHit();
  EXPECT_EQ(wall.BouncesCount(), 1);
  // 0.2 s after the first hit but only 0.1 s after the ignored one: the next touch counts only
  // because an ignored touch does not restart the 0.15 s.
  Frames(6);
  wall.CheckWallHit();
  EXPECT_FALSE(wall.Object().ActiveSelf());
  EXPECT_EQ(Look(wall), veryCracked.get());
}

TEST_F(WallFixture, BallBouncesOffItAndBreaksItOnTheWayBack) {
  SmashableWall& wall = MakeWall();
  wall.GetTransform().SetPosition(glm::vec2(3, 0));
  Wall("BouncyWall", {-3, 0}, {1, 10}).GetComponent<engine::BoxCollider>()->SetMaterial({0, 1, 0});
  wall.Object().GetComponent<engine::BoxCollider>()->SetMaterial({0, 1, 0});
  Launch({0, 0}, {10, 0}, 0);
  // Half a second at 10 units a second is 5 units: enough to meet the face at 2.5 and turn back,
  // too little to return for a second hit.
  Frames(30);
  EXPECT_EQ(wall.BouncesCount(), 1);
  EXPECT_LT(Body().Velocity().x, 0);  // it bounced
  // 15 units more cover the trip to the left wall and back.
  Frames(90);
  EXPECT_FALSE(wall.Object().ActiveSelf());
}

TEST_F(WallFixture, OneHitWallLetsTheBallThrough) {
  // Set before MakeWall, since the collider is expected to be a trigger as soon as the wall is
  // built.
  GameSettings::SetHitsToSmashWall(1);
  SmashableWall& wall = MakeWall();
  EXPECT_TRUE(wall.Object().GetComponent<engine::BoxCollider>()->IsTrigger());
  wall.GetTransform().SetPosition(glm::vec2(3, 0));
  Launch({0, 0}, {10, 0}, 0);
  Frames(40);
  EXPECT_FALSE(wall.Object().ActiveSelf());
  // Past the far face at 3.5 with its speed kept: a trigger reports the touch without pushing
  // back.
  EXPECT_GT(BallAt().x, 4);
  EXPECT_GT(Body().Velocity().x, 9);
}

}  // namespace
