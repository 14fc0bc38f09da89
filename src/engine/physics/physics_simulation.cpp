/*
 * Owns the Box2D world, the matrix of colliding layers and the order of work in a fixed step. The
 * matrix is one 16-bit mask per layer, and Filter turns it into what the fixtures carry. A change
 * to it reaches existing fixtures only at the next step, when the colliders are synced.
 */
#include "engine/physics/physics_simulation.h"

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

PhysicsSimulation::PhysicsSimulation() : world_(b2Vec2(0, -10)) {
  // Resting bodies stay awake: a wall that its object moves must still push them.
  world_.SetAllowSleeping(false);
  masks_.fill(0xFFFF);
}

// Components may outlive the world, so their bindings are emptied and keep no pointers into it.
PhysicsSimulation::~PhysicsSimulation() {
  for (Collider* collider : colliders_) *collider->binding_ = ColliderBinding{};
  for (Rigidbody2D* body : bodies_) *body->binding_ = BodyBinding{};
}

// Bodies that are switched off or not yet in the world are passed over, and the search goes on
// upward.
Rigidbody2D* PhysicsSimulation::FindBody(const Collider& collider) {
  for (GameObject* object = &collider.Object(); object; object = object->Parent()) {
    auto* body = object->GetComponent<Rigidbody2D>();
    if (body && body->IsActiveAndEnabled() && body->binding_->body) return body;
  }
  return nullptr;
}

bool PhysicsSimulation::LayersCollide(int a, int b) const {
  if (a < 0 || b < 0 || a >= PhysicsLayers::kMaxLayers || b >= PhysicsLayers::kMaxLayers) {
    return false;
  }
  return (masks_[a] >> b) & 1u;
}

void PhysicsSimulation::SetLayersCollide(int a, int b, bool collide) {
  if (a < 0 || b < 0 || a >= PhysicsLayers::kMaxLayers || b >= PhysicsLayers::kMaxLayers) {
    LogError("No physics layer pair {} and {}", a, b);
    return;
  }
  // Box2D wants both sides to agree, so both masks change. Switching off layers 2 and 3 turns full
  // masks into 0xFFF7 for layer 2 and 0xFFFB for layer 3.
  auto set = [collide](std::uint16_t& mask, int bit) {
    mask = static_cast<std::uint16_t>(collide ? mask | (1u << bit) : mask & ~(1u << bit));
  };
  set(masks_[a], b);
  set(masks_[b], a);
  for (Collider* collider : colliders_) collider->binding_->layer = -1;  // filter again
}

b2Filter PhysicsSimulation::Filter(int layer) const {
  b2Filter filter;
  if (layer < 0 || layer >= PhysicsLayers::kMaxLayers) {
    // No category and no mask: a collider on such a layer meets nothing.
    filter.categoryBits = 0;
    filter.maskBits = 0;
    return filter;
  }
  filter.categoryBits = static_cast<std::uint16_t>(1u << layer);
  filter.maskBits = masks_[layer];
  return filter;
}

void PhysicsSimulation::Step(float dt) {
  // Bodies go first because colliders are placed relative to them. Contacts are reported last,
  // when the transforms already hold the new poses.
  SyncBodies(dt);
  SyncColliders();
  world_.Step(dt, kVelocityIterations, kPositionIterations);
  WriteBack();
  ReportContacts();
}

}  // namespace engine
