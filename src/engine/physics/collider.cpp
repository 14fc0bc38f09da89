/*
 * Ties a collider to the physics simulation: enabling adds it, disabling or destruction takes it
 * out. In between, a new material, offset or shape only sets a dirty flag in the binding, so these
 * setters don't call the simulation themselves.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_simulation.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"

namespace engine {

Collider::Collider() : binding_(std::make_unique<ColliderBinding>()) {}

Collider::~Collider() {
  if (binding_->simulation) binding_->simulation->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool trigger) { trigger_ = trigger; }

void Collider::SetMaterial(const PhysicsMaterial& material) {
  material_ = material;
  binding_->materialDirty = true;
}

void Collider::SetOffset(glm::vec2 offset) {
  offset_ = offset;
  GeometryChanged();
}

void Collider::GeometryChanged() { binding_->geometryDirty = true; }

Rigidbody2D* Collider::AttachedRigidbody() const {
  // The stored body counts only while no attachment is pending; otherwise the body is searched for
  // afresh, and a switched-off collider gets nullptr.
  if (binding_->simulation && !binding_->needsAttach) return binding_->attached;
  return IsActiveAndEnabled() ? PhysicsSimulation::FindBody(*this) : nullptr;
}

void Collider::OnEnable() {
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!world) {
    LogError("The collider of {} has no physics world to be in", Object().Name());
    return;
  }
  world->Simulation().AddCollider(*this);
}

void Collider::OnDisable() {
  if (binding_->simulation) binding_->simulation->RemoveCollider(*this);
}

}  // namespace engine
