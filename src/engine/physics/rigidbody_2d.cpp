/*
 * Keeps a body's settings in its own fields and mirrors them into the Box2D body whenever one is
 * bound. The setters for type, velocity, gravity, rotation lock and bullet mode store the value
 * first, so it is kept without a body; the getters of motion and pose prefer the live body and
 * otherwise use the field or the object's transform. Enabling hands the component to the current
 * world's simulation, and disabling or destroying it asks for its removal. The drawn pose is
 * blended from the previous and current poses in the binding.
 */
#include "engine/physics/rigidbody_2d.h"

#include <cmath>

#include "engine/physics/physics_simulation.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"

namespace engine {

Rigidbody2D::Rigidbody2D() : binding_(std::make_unique<BodyBinding>()) {}

Rigidbody2D::~Rigidbody2D() {
  if (binding_->simulation) binding_->simulation->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!world) {
    LogError("The body of {} has no physics world to be in", Object().Name());
    return;
  }
  world->Simulation().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  if (binding_->simulation) binding_->simulation->RemoveBody(*this);
}

void Rigidbody2D::SetType(BodyType type) {
  type_ = type;
  if (!binding_->body) return;
  binding_->body->SetType(ToB2(type));
  // Box2D recomputes the mass from the fixtures when the type changes, so the body's mass is
  // applied again afterwards.
  PhysicsSimulation::ApplyMass(*this);
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
  SetType(kinematic ? BodyType::Kinematic : BodyType::Dynamic);
}

glm::vec2 Rigidbody2D::Velocity() const {
  if (!binding_->body) return velocity_;
  return ToGlm(binding_->body->GetLinearVelocity());
}

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
  velocity_ = velocity;
  if (binding_->body) binding_->body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
  if (!binding_->body) return angularVelocity_;
  return binding_->body->GetAngularVelocity() * kDegreesPerRadian;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (binding_->body) binding_->body->SetAngularVelocity(degreesPerSecond / kDegreesPerRadian);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (binding_->body) binding_->body->SetGravityScale(scale);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (!binding_->body) return;
  binding_->body->SetFixedRotation(freeze);
  // Changing the rotation lock also resets Box2D's mass data, hence the same order as in SetType.
  PhysicsSimulation::ApplyMass(*this);
}

void Rigidbody2D::SetIsBullet(bool bullet) {
  bullet_ = bullet;
  if (binding_->body) binding_->body->SetBullet(bullet);
}

glm::vec2 Rigidbody2D::Position() const {
  if (!binding_->body) return glm::vec2(GetTransform().Position());
  return ToGlm(binding_->body->GetPosition());
}

void Rigidbody2D::SetPosition(glm::vec2 position) {
  // Passes the present angle along, since a teleport sets position and angle together.
  PhysicsSimulation::Teleport(*this, position, Rotation());
}

float Rigidbody2D::Rotation() const {
  if (!binding_->body) return GetTransform().Rotation();
  return binding_->body->GetAngle() * kDegreesPerRadian;
}

void Rigidbody2D::SetRotation(float degrees) {
  PhysicsSimulation::Teleport(*this, Position(), degrees);
}

void Rigidbody2D::MovePosition(glm::vec2 position) {
  if (!binding_->body) {
    GetTransform().SetPosition(position);
    return;
  }
  // Only records the target; the body's pose does not change in this call. A second call before
  // the target is used replaces the first.
  binding_->hasMoveTarget = true;
  binding_->moveTarget = position;
}

glm::vec2 Rigidbody2D::InterpolatedPosition() const {
  if (!binding_->simulation) return glm::vec2(GetTransform().Position());
  float t = binding_->simulation->Interpolation();
  return glm::mix(binding_->previousPosition, binding_->currentPosition, t);
}

// With current pose C and drawn pose D this is D * inverse(C), so a matrix built on C lands on D.
// With C at x = 10, D at x = 9.5 and no turn, it shifts by -0.5.
glm::mat3 Rigidbody2D::InterpolationOffset() const {
  if (!binding_->simulation) return glm::mat3(1.0f);
  auto frame = [](glm::vec2 position, float degrees) {
    float radians = degrees / kDegreesPerRadian, c = std::cos(radians), s = std::sin(radians);
    return glm::mat3(glm::vec3(c, s, 0), glm::vec3(-s, c, 0), glm::vec3(position, 1));
  };
  return frame(InterpolatedPosition(), InterpolatedRotation()) *
         glm::inverse(frame(binding_->currentPosition, binding_->currentRotation));
}

float Rigidbody2D::InterpolatedRotation() const {
  if (!binding_->simulation) return GetTransform().Rotation();
  float t = binding_->simulation->Interpolation();
  // The blend is linear in degrees, without wrapping: 350 to 370 at t = 0.5 gives 360.
  return glm::mix(binding_->previousRotation, binding_->currentRotation, t);
}

}  // namespace engine
