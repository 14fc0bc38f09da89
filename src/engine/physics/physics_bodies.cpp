// The bodies' side of the simulation: each rigid body's Box2D body, kept in step with
// its transform both ways.
#include <cmath>

#include "engine/physics/physics_simulation.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// A transform that moved less than this since the write-back was not moved by the game.
constexpr float kPoseTolerance = 1e-5f;
// Every dynamic body weighs the same, whatever the area of its colliders.
constexpr float kBodyMass = 1.0f;

// The remainder is taken to the nearest full turn, so the result lies within -180 to 180 and whole
// turns vanish: 350 against -10 gives remainder(360, 360) = 0, not a turn.
float AngleDifference(float a, float b) { return std::remainder(a - b, 360.0f); }

}  // namespace

// A value outside the three cases also ends up as a static body.
b2BodyType ToB2(BodyType type) {
  switch (type) {
    case BodyType::Dynamic:
      return b2_dynamicBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      break;
  }
  return b2_staticBody;
}

// Builds the body from the component's stored pose, velocities and flags. The velocities are the
// ones RemoveBody saved, so a body taken out and put back goes on at its old speed.
void PhysicsSimulation::AddBody(Rigidbody2D& rigidbody) {
  BodyBinding& binding = *rigidbody.binding_;
  Transform& transform = rigidbody.GetTransform();
  glm::vec2 position(transform.Position());
  float degrees = transform.Rotation();
  b2BodyDef def;
  def.type = ToB2(rigidbody.type_);
  def.position = ToB2(position);
  def.angle = degrees / kDegreesPerRadian;
  def.linearVelocity = ToB2(rigidbody.velocity_);
  def.angularVelocity = rigidbody.angularVelocity_ / kDegreesPerRadian;
  def.gravityScale = rigidbody.gravityScale_;
  def.fixedRotation = rigidbody.freezeRotation_;
  def.bullet = rigidbody.bullet_;
  def.allowSleep = false;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rigidbody);
  // Drops whatever an earlier stay in the world left behind, such as a pending move target.
  binding = BodyBinding{};
  binding.simulation = this;
  binding.body = world_.CreateBody(&def);
  // Both poses start equal, so interpolation does not draw the body sliding in from somewhere
  // else.
  binding.previousPosition = binding.currentPosition = position;
  binding.previousRotation = binding.currentRotation = degrees;
  binding.writtenPosition = position;
  binding.writtenRotation = degrees;
  // With the present version on record, the next SyncBodies does not take the starting pose for a
  // move by the game.
  binding.writtenVersion = transform.Version();
  bodies_.push_back(&rigidbody);
  // Colliders at and below it move over to it at the next step.
  for (Collider* collider : colliders_) collider->binding_->needsAttach = true;
  ApplyMass(rigidbody);
}

// Does nothing for a body that is not in the world. The velocities must be read before
// DestroyBody, and the riding colliders must let go of their fixture pointers before it too, since
// destroying the body frees its fixtures.
void PhysicsSimulation::RemoveBody(Rigidbody2D& rigidbody) {
  BodyBinding& binding = *rigidbody.binding_;
  if (!binding.body) return;
  rigidbody.velocity_ = ToGlm(binding.body->GetLinearVelocity());
  rigidbody.angularVelocity_ = binding.body->GetAngularVelocity() * kDegreesPerRadian;
  for (Collider* collider : colliders_) {
    ColliderBinding& riding = *collider->binding_;
    if (riding.attached != &rigidbody) continue;
    riding.fixtures.clear();  // they go with the body
    riding.body = nullptr;
    riding.attached = nullptr;
    // At the next SyncColliders, Attach finds the next live body further up, or gives the collider
    // a static one.
    riding.needsAttach = true;
  }
  world_.DestroyBody(binding.body);
  std::erase(bodies_, &rigidbody);
  binding = BodyBinding{};
}

// Lets Box2D work out mass, centre and inertia from the fixtures, then scales to the fixed mass.
// Colliders with an area of 4 at density 1 give mass 4, so share is 0.25 and the inertia is
// quartered with it. It has to run again after each change of fixtures, because Box2D then
// computes from density anew.
void PhysicsSimulation::ApplyMass(Rigidbody2D& rigidbody) {
  b2Body* body = rigidbody.binding_->body;
  if (!body || body->GetType() != b2_dynamicBody) return;
  body->ResetMassData();
  b2MassData data;
  body->GetMassData(&data);
  float share = data.mass > 0 ? kBodyMass / data.mass : 1.0f;
  data.mass = kBodyMass;
  data.I *= share;
  body->SetMassData(&data);
}

// Sets the transform even when there is no body. With one, previous and current pose become the
// same, so the jump is not interpolated, and the written pose is recorded so that SyncBodies does
// not apply the jump a second time.
void PhysicsSimulation::Teleport(Rigidbody2D& rigidbody, glm::vec2 position, float degrees) {
  BodyBinding& binding = *rigidbody.binding_;
  Transform& transform = rigidbody.GetTransform();
  transform.SetPosition(glm::vec3(position, transform.Position().z));
  transform.SetRotation(degrees);
  if (!binding.body) return;
  binding.body->SetTransform(ToB2(position), degrees / kDegreesPerRadian);
  binding.previousPosition = binding.currentPosition = position;
  binding.previousRotation = binding.currentRotation = degrees;
  binding.writtenPosition = glm::vec2(transform.Position());
  binding.writtenRotation = transform.Rotation();
  binding.writtenVersion = transform.Version();
}

// Runs before the world steps: first takes over poses the game changed, then turns pending move
// targets into velocities.
void PhysicsSimulation::SyncBodies(float dt) {
  for (Rigidbody2D* rigidbody : bodies_) {
    BodyBinding& binding = *rigidbody->binding_;
    b2Body* body = binding.body;
    Transform& transform = rigidbody->GetTransform();
    if (transform.Version() != binding.writtenVersion) {
      // The game moved the object: the body jumps there, and is drawn there at once.
      glm::vec2 position(transform.Position());
      float degrees = transform.Rotation();
      // Position and rotation are judged apart. If the game only turned the object, the position
      // is still taken from the body, and its interpolation goes on undisturbed.
      bool moved = glm::length(position - binding.writtenPosition) > kPoseTolerance;
      bool turned = std::fabs(AngleDifference(degrees, binding.writtenRotation)) > kPoseTolerance;
      if (moved || turned) {
        glm::vec2 newPosition = moved ? position : ToGlm(body->GetPosition());
        float newDegrees = turned ? degrees : body->GetAngle() * kDegreesPerRadian;
        body->SetTransform(ToB2(newPosition), newDegrees / kDegreesPerRadian);
        if (moved) binding.previousPosition = binding.currentPosition = newPosition;
        if (turned) binding.previousRotation = binding.currentRotation = newDegrees;
      }
      // Recorded even when the pose stayed within the tolerance, so the same version is not
      // examined again at the next step.
      binding.writtenPosition = position;
      binding.writtenRotation = degrees;
      binding.writtenVersion = transform.Version();
    }
    if (binding.hasMoveTarget) {
      // The body gets the speed that covers the distance in one step: 0.1 units at a dt of 0.02 is
      // 5 units per second. That way it pushes what is in its path instead of appearing behind it.
      // WriteBack gives the saved velocity back. dt must not be zero.
      binding.restingVelocity = body->GetLinearVelocity();
      body->SetLinearVelocity(ToB2((binding.moveTarget - ToGlm(body->GetPosition())) / dt));
    }
  }
}

void PhysicsSimulation::WriteBack() {
  for (Rigidbody2D* rigidbody : bodies_) {
    BodyBinding& binding = *rigidbody->binding_;
    b2Body* body = binding.body;
    // The simulation does not move static bodies, so their transforms stay as the game set them.
    if (body->GetType() == b2_staticBody) continue;
    glm::vec2 position = ToGlm(body->GetPosition());
    float degrees = body->GetAngle() * kDegreesPerRadian;
    if (binding.hasMoveTarget) {
      position = binding.moveTarget;  // exactly there, not a rounding away
      body->SetLinearVelocity(binding.restingVelocity);
      body->SetTransform(ToB2(position), degrees / kDegreesPerRadian);
      binding.hasMoveTarget = false;
    }
    // The old current pose must be shifted to previous before it is overwritten, as drawing blends
    // between the two.
    binding.previousPosition = binding.currentPosition;
    binding.previousRotation = binding.currentRotation;
    binding.currentPosition = position;
    binding.currentRotation = degrees;
    Transform& transform = rigidbody->GetTransform();
    // The simulation knows no depth, so the object keeps its own z.
    transform.SetPosition(glm::vec3(position, transform.Position().z));
    transform.SetRotation(degrees);
    binding.writtenPosition = glm::vec2(transform.Position());
    binding.writtenRotation = transform.Rotation();
    // Read after both setters; a version from before them would make the next SyncBodies take this
    // write for a move by the game.
    binding.writtenVersion = transform.Version();
  }
}

}  // namespace engine
