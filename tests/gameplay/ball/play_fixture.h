// A fresh engine with physics, the game's clocks and a main camera over the
// headless platform: what the ball, the line, the camera and the props need to run
// as they do in a level, and a way to step it at any frame rate.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/encryptor.h"
#include "core/store_fixture.h"
#include "core/timers.h"
#include "engine/animation/animation_system.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/preferences.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/service_store.h"
#include "engine/scene/world.h"
#include "support/touches.h"

namespace play_test {

constexpr float kCameraSize = 10;  // the game camera's orthographic half height

struct PlayFixture : ::testing::Test {
  engine::Engine engine{std::make_unique<engine::HeadlessPlatform>()};
  engine::World& world = engine.GetWorld();
  engine::PhysicsWorld& physics = engine.AddSystem<engine::PhysicsWorld>();
  engine::AnimationSystem& animation = engine.AddSystem<engine::AnimationSystem>();
  store_test::TempDir dataDir;
  bool store = MakeStore();
  engine::GameObject& clocks = MakeClocks();
  engine::Camera& camera = MakeCamera();
  struct StepCounter : engine::Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  StepCounter& stepCounter = clocks.AddComponent<StepCounter>();

  engine::HeadlessPlatform& Platform() {
    return static_cast<engine::HeadlessPlatform&>(engine.GetPlatform());
  }
  void Frames(int count, double seconds = 1.0 / 60) {
    for (int i = 0; i < count; ++i) {
      engine.RunFrame();
      Platform().WaitForNextFrame(seconds);
    }
  }
  // Runs frames of 1/fps until the physics has taken `steps` more steps: the same
  // game time at any frame rate. Fails the test when a frame overshoots.
  void RunSteps(int steps, int fps) {
    int until = stepCounter.steps + steps;
    while (stepCounter.steps < until) Frames(1, 1.0 / fps);
    ASSERT_EQ(stepCounter.steps, until) << "at " << fps << " frames a second";
  }
  static int Layer(const char* name) { return engine::PhysicsLayers::ByName(name); }

  // A finger, in pixels from the top left.
  void Press(glm::vec2 at, int finger = 0) {
    Push(engine::InputEvent::Type::PointerDown, at, finger);
  }
  void Move(glm::vec2 at, int finger = 0) {
    Push(engine::InputEvent::Type::PointerMove, at, finger);
  }
  void Release(glm::vec2 at, int finger = 0) {
    Push(engine::InputEvent::Type::PointerUp, at, finger);
  }
  // Where a world point shows, through the camera the game draws with.
  glm::vec2 ScreenOf(glm::vec2 world) const {
    const engine::Camera* main = engine::Camera::Main();
    return glm::vec2((main ? *main : camera).WorldToScreenPoint(glm::vec3(world, 0)));
  }

 private:
  void Push(engine::InputEvent::Type type, glm::vec2 at, int finger) {
    test_support::Touch(Platform(), type, at, finger);
  }
  // Saved settings as a fresh install has them, in a folder of this test's own.
  bool MakeStore() {
    engine::Services().Emplace<engine::Preferences>(dataDir.Path());
    Encryptor::SetDefaultKey(store_test::kDefaultKey);
    return true;
  }
  engine::GameObject& MakeClocks() {
    engine::GameObject& object = world.CreateObject("_Timers");
    object.AddComponent<Timers>();
    return object;
  }
  engine::Camera& MakeCamera() {
    engine::Camera& cam = world.CreateObject("Main Camera").AddComponent<engine::Camera>();
    cam.SetMain(true);
    cam.SetOrthographicSize(kCameraSize);
    cam.GetTransform().SetPosition(glm::vec3(0, 0, -10));
    return cam;
  }
};

}  // namespace play_test
