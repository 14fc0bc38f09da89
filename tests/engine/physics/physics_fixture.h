// A running engine with a physics world, and the few bodies the physics tests
// build: balls, walls and a component that writes down every contact it hears.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace physics_test {

using engine::GameObject;

// Restitution 1, no threshold, no friction: the drawn line's material.
inline const engine::PhysicsMaterial kElastic{0.0f, 1.0f, 0.0f};

// One message as Listener wrote it down. Trigger messages carry neither contacts nor a velocity,
// so for them normal and velocity stay zero; a test must not read a zero there as a measured
// value.
struct Heard {
  std::string event;         // "CollisionEnter", "TriggerStay", ...
  std::string other;         // the other collider's object
  glm::vec2 normal{0, 0};    // first contact point's
  glm::vec2 velocity{0, 0};  // this side's, as reported
  std::int64_t frame = 0;
};

class Listener : public engine::Component {
 public:
  // In the order the messages arrived, so a test can check sequence as well as number.
  std::vector<Heard> heard;
  // Runs after the note is stored, so a callback that looks at heard finds its own event already
  // there. Left empty, it is skipped.
  std::function<void(const engine::Collision&)> onCollisionEnter;

  // Compares the whole name, so "CollisionEnter" does not count a "CollisionExit". Each match adds
  // 1, as the comparison's bool converts to int.
  int Count(const std::string& event) const {
    int n = 0;
    for (auto& h : heard) n += h.event == event;
    return n;
  }

 protected:
  void OnCollisionEnter(const engine::Collision& c) override {
    Note("CollisionEnter", c);
    if (onCollisionEnter) onCollisionEnter(c);
  }
  void OnCollisionStay(const engine::Collision& c) override { Note("CollisionStay", c); }
  void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", c); }
  void OnTriggerEnter(engine::Collider& c) override { Note("TriggerEnter", c); }
  void OnTriggerStay(engine::Collider& c) override { Note("TriggerStay", c); }
  void OnTriggerExit(engine::Collider& c) override { Note("TriggerExit", c); }

 private:
  void Note(const char* event, const engine::Collision& c) {
    Heard h{event, c.gameObject.Name()};
    // A collision can come without contact points, and reading element 0 of an empty list would be
    // undefined. The normal then stays (0, 0).
    if (!c.contacts.empty()) h.normal = c.contacts[0].normal;
    h.velocity = c.velocity;
    h.frame = engine::Time::FrameCount();
    heard.push_back(h);
  }
  void Note(const char* event, engine::Collider& c) {
    heard.push_back({event, c.Object().Name(), {}, {}, engine::Time::FrameCount()});
  }
};

// Member order matters: world and physics are references obtained from engine, so engine must be
// built before them.
struct PhysicsFixture : ::testing::Test {
  engine::Engine engine{std::make_unique<engine::HeadlessPlatform>()};
  engine::World& world = engine.GetWorld();
  engine::PhysicsWorld& physics = engine.AddSystem<engine::PhysicsWorld>();

  // One physics step a frame.
  void Frames(int count, double seconds = 1.0 / 60) {
    for (int i = 0; i < count; ++i) {
      engine.RunFrame();
      // The wait comes after the frame and moves the headless clock on, so the time it adds is
      // what the next RunFrame sees. Frames(60) moves the clock by one second in total.
      engine.GetPlatform().WaitForNextFrame(seconds);
    }
  }

  // The game's ball: radius 0.5, a bullet, here without gravity unless asked.
  GameObject& Ball(glm::vec2 position, glm::vec2 velocity, std::string name = "ball",
                   float gravityScale = 0) {
    GameObject& ball = world.CreateObject(std::move(name));
    ball.SetLayer(engine::PhysicsLayers::ByName("Player"));
    ball.GetTransform().SetPosition(position);
    auto& body = ball.AddComponent<engine::Rigidbody2D>();
    body.SetIsBullet(true);
    body.SetGravityScale(gravityScale);
    body.SetVelocity(velocity);
    ball.AddComponent<engine::CircleCollider>().SetRadius(0.5f);
    return ball;
  }

  GameObject& Box(glm::vec2 center, glm::vec2 size, float degrees = 0, std::string name = "wall",
                  const engine::PhysicsMaterial& material = kElastic,
                  GameObject* parent = nullptr) {
    // A wall gets a collider but no Rigidbody2D, so Body() must not be called on it.
    GameObject& wall = world.CreateObject(std::move(name), parent);
    wall.SetLayer(engine::PhysicsLayers::ByName("Wall"));
    wall.GetTransform().SetPosition(center);
    wall.GetTransform().SetRotation(degrees);
    auto& box = wall.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetMaterial(material);
    return wall;
  }

  // Dereferences the lookup unchecked, so the object must carry a Rigidbody2D, as those from
  // Ball() do.
  static engine::Rigidbody2D& Body(GameObject& object) {
    return *object.GetComponent<engine::Rigidbody2D>();
  }
  // Keeps just x and y of the position, which is what the 2D checks compare.
  static glm::vec2 At(GameObject& object) { return glm::vec2(object.GetTransform().Position()); }
};

}  // namespace physics_test
