// A running level as the ball and the line meet it: the game's ball and line
// templates in the asset registry, the game camera, and a level that notes what
// the ball reports (deaths, wins, pickups, bounces) in place of acting on it.
#pragma once

#include <vector>

#include "app/templates/ball_templates.h"
#include "app/templates/prop_asset_templates.h"
#include "app/templates/prop_templates.h"
#include "core/assets.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody_2d.h"
#include "gameplay/ball/ball.h"
#include "gameplay/ball/play_fixture.h"
#include "gameplay/ball/player_line_drawer.h"
#include "gameplay/camera/game_camera.h"
#include "gameplay/level/level_common.h"

namespace play_test {

class NotingLevel : public LevelCommon {
 public:
  std::vector<glm::vec3> deaths;
  int wins = 0, pickups = 0, lineBounces = 0, firstInputs = 0;

  void BallDied(glm::vec3 pos, glm::vec3) override { deaths.push_back(pos); }
  void Win() override {
    ++wins;
    SetDidWinLevel(true);
  }
  void PickupCollected(Pickup&) override { ++pickups; }
  void OnLineBounce() override { ++lineBounces; }
  void UnfreezeBallIfFirstInput() override { ++firstInputs; }
  float GetTotalDistance() const override { return 0; }
  float GetCurrentDistancePercent() const override { return 0; }

 protected:
  void GetDeathPointPos() override {}
  float GetDeathPieceLocalY() const override { return 0; }
  void ConvertPickupsToCoins(bool) override {}
};

struct LevelFixture : PlayFixture {
  engine::GameObject& cameraObject = MakeGameCamera();
  NotingLevel& level = MakeLevel();
  Ball& ball = *level.ball();
  PlayerLineDrawer& drawer = *level.line();

  engine::Rigidbody2D& Body() { return *ball.BallRigidBody(); }
  glm::vec2 BallAt() { return Body().Position(); }
  // Lets the ball go from `at` with `velocity`; gravity as in a level unless told.
  void Launch(glm::vec2 at, glm::vec2 velocity, float gravityScale = 1) {
    ball.Show();
    Body().SetPosition(at);
    Body().SetVelocity(velocity);
    Body().SetGravityScale(gravityScale);
  }
  // A finger drag from one world point to another, a frame for each step.
  void Drag(glm::vec2 from, glm::vec2 to, int moves = 4) {
    Press(ScreenOf(from));
    Frames(1);
    for (int i = 1; i <= moves; ++i) {
      Move(ScreenOf(from + (to - from) * (static_cast<float>(i) / moves)));
      Frames(1);
    }
    Release(ScreenOf(to));
    Frames(1);
  }
  engine::GameObject& Wall(const char* layer, glm::vec2 center, glm::vec2 size) {
    engine::GameObject& wall = world.CreateObject(layer);
    wall.SetLayer(Layer(layer));
    wall.GetTransform().SetPosition(center);
    wall.AddComponent<engine::BoxCollider>().SetSize(size);
    return wall;
  }

 private:
  engine::GameObject& MakeGameCamera() {
    camera.SetMain(false);
    engine::GameObject& object = world.Instantiate(app::GameCameraTemplate());
    app::AddBallAndPropTemplates(Assets::Instance());
    return object;
  }
  NotingLevel& MakeLevel() {
    NotingLevel& made = world.CreateObject("Level").AddComponent<NotingLevel>();
    Frames(1);  // the level sets itself up before its first frame, and pauses
    made.PauseGame(false);
    Frames(10);  // past the drawer's lock
    return made;
  }
};

}  // namespace play_test
