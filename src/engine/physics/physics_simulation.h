// Private to the physics folder: the Box2D world behind PhysicsWorld, and what each
// collider and body keeps of its Box2D side. No public header includes this one. Its
// work has three chapters: physics_bodies.cpp, physics_colliders.cpp and
// contact_reports.cpp.
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/handle.h"

namespace engine {

// Box2D speaks radians and its own vectors; the engine, degrees and GLM.
inline constexpr float kDegreesPerRadian = 57.2957795f;
inline b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
inline glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }
b2BodyType ToB2(BodyType type);

class PhysicsSimulation;

struct ColliderBinding {
  PhysicsSimulation* simulation = nullptr;
  std::uint64_t serial = 0;         // orders contact reports the same way every run
  Rigidbody2D* attached = nullptr;  // the live body it rides on, if any
  b2Body* body = nullptr;           // where its fixtures are: the attached body or its own
  bool ownsBody = false;
  std::vector<b2Fixture*> fixtures;
  glm::mat3 shapeMatrix{0.0f};  // local space to body frame when last built
  unsigned transformVersion = ~0u;
  unsigned bodyVersion = ~0u;
  int layer = -1;
  bool trigger = false;
  bool needsAttach = true;
  bool geometryDirty = true;
  bool materialDirty = true;
};

struct BodyBinding {
  PhysicsSimulation* simulation = nullptr;
  b2Body* body = nullptr;
  glm::vec2 previousPosition{0, 0}, currentPosition{0, 0};
  float previousRotation = 0, currentRotation = 0;  // degrees
  // The transform as the last write-back left it: a different one was moved by the game.
  unsigned writtenVersion = ~0u;
  glm::vec2 writtenPosition{0, 0};
  float writtenRotation = 0;
  bool hasMoveTarget = false;
  glm::vec2 moveTarget{0, 0};
  // What the body moved at before a MovePosition lent it the speed to arrive.
  b2Vec2 restingVelocity{0, 0};
};

class PhysicsSimulation {
 public:
  PhysicsSimulation();
  ~PhysicsSimulation();
  PhysicsSimulation(const PhysicsSimulation&) = delete;
  PhysicsSimulation& operator=(const PhysicsSimulation&) = delete;

  b2World& World() { return world_; }

  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);

  bool LayersCollide(int a, int b) const;
  void SetLayersCollide(int a, int b, bool collide);

  void Step(float dt);
  float Interpolation() const { return interpolation_; }
  void SetInterpolation(float factor) { interpolation_ = factor; }

  // The live body at or above the collider's object that it rides on, or nullptr.
  static Rigidbody2D* FindBody(const Collider& collider);

  // Called by the components' setters while they are in the world.
  static void ApplyMass(Rigidbody2D& body);
  static void Teleport(Rigidbody2D& body, glm::vec2 position, float degrees);

 private:
  struct TrackedPair {
    Handle<Collider> a, b;  // a has the lower serial
    bool trigger = false;
  };
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;

  void SyncBodies(float dt);
  void SyncColliders();
  void Attach(Collider& collider);
  void Detach(Collider& collider);
  void ReplaceFixtures(Collider& collider, const std::vector<Collider::ShapePiece>& pieces);
  void UpdateFilterAndMaterial(Collider& collider);
  b2Filter Filter(int layer) const;
  void WriteBack();
  void ReportContacts();

  b2World world_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::array<std::uint16_t, PhysicsLayers::kMaxLayers> masks_;
  std::uint64_t nextSerial_ = 1;
  float interpolation_ = 0;
  // Collider pairs touching after the last report, by serials.
  std::map<PairKey, TrackedPair> touching_;
};

}  // namespace engine
