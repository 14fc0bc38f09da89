// The engine's 2D physics: one per engine, added as a System. Each fixed step it
// moves the colliders that their objects moved, steps the simulation, writes the
// moving bodies back to their transforms, then tells the components of every
// object involved which contacts began, stayed and ended. A contact whose collider
// an earlier handler switched off or destroyed is dropped, so a ball that touches
// two deadly walls in one step dies once.
#pragma once

#include <glm/glm.hpp>

#include <memory>

#include "engine/scene/engine.h"

namespace engine {

class PhysicsSimulation;

class PhysicsWorld : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The running engine's physics world, or nullptr when it has none.
  static PhysicsWorld* Current();

  glm::vec2 Gravity() const;
  void SetGravity(glm::vec2 gravity);

  // Whether colliders on these two layers meet; every pair does until told otherwise.
  bool LayersCollide(int a, int b) const;
  void SetLayersCollide(int a, int b, bool collide);

  // How far the frame has gone from the last step toward the next, 0 to 1: the
  // share of the way from a body's previous pose to its current one to draw it at.
  float InterpolationFactor() const { return interpolation_; }

  void BeginFrame() override;
  void PhysicsStep(float dt) override;

 private:
  friend class Collider;
  friend class Rigidbody2D;
  PhysicsSimulation& Simulation() { return *simulation_; }

  std::unique_ptr<PhysicsSimulation> simulation_;
  double backlog_ = 0;  // mirrors the frame loop's own, which it keeps to itself
  float interpolation_ = 0;
};

}  // namespace engine
