/*
 * Passes the public physics calls on to the simulation and keeps track of how far the frame is
 * between two steps. BeginFrame adds the frame's time to a backlog, each PhysicsStep takes its dt
 * off again, and both hand the resulting fraction to the simulation.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/physics/physics_simulation.h"
#include "engine/scene/time.h"

namespace engine {
PhysicsWorld::PhysicsWorld() : simulation_(std::make_unique<PhysicsSimulation>()) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Current() {
  if (!Engine::Running()) return nullptr;
  return Engine::Current().FindSystem<PhysicsWorld>();
}

glm::vec2 PhysicsWorld::Gravity() const {
  b2Vec2 g = simulation_->World().GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(glm::vec2 gravity) {
  simulation_->World().SetGravity(b2Vec2(gravity.x, gravity.y));
}

bool PhysicsWorld::LayersCollide(int a, int b) const { return simulation_->LayersCollide(a, b); }

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  simulation_->SetLayersCollide(a, b, collide);
}

void PhysicsWorld::BeginFrame() {
  backlog_ += Time::Delta();
  double fixed = Time::FixedDelta();
  // When steps follow, each of them sets it again.
  interpolation_ = static_cast<float>(std::clamp(backlog_ / fixed, 0.0, 1.0));
  simulation_->SetInterpolation(interpolation_);
}

void PhysicsWorld::PhysicsStep(float dt) {
  simulation_->Step(dt);
  backlog_ = std::max(0.0, backlog_ - dt);
  interpolation_ = static_cast<float>(std::clamp(backlog_ / Time::FixedDelta(), 0.0, 1.0));
  simulation_->SetInterpolation(interpolation_);
}

}  // namespace engine
