#include "engine/physics/physics_simulation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

constexpr float kDegreesPerRadian = 57.2957795f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A body frame recomputed after a write-back differs from the last by rounding only;
// a collider is rebuilt when its shape really changed.
constexpr float kShapeTolerance = 1e-5f;
// A transform that moved less than this since the write-back was not moved by the game.
constexpr float kPoseTolerance = 1e-5f;
constexpr float kDensity = 1.0f;  // bodies weigh their Mass(); density only spreads it
// Smaller pieces would make Box2D fall back to a unit box.
constexpr float kSmallestArea = 1e-5f;
constexpr float kSmallestRadius = b2_linearSlop;

b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }

// Position and rotation of a transform, without its scale or mirror.
glm::mat3 RigidFrame(const Transform& transform) {
  float radians = transform.Rotation() / kDegreesPerRadian;
  float c = std::cos(radians), s = std::sin(radians);
  glm::vec3 p = transform.Position();
  return glm::mat3(glm::vec3(c, s, 0), glm::vec3(-s, c, 0), glm::vec3(p.x, p.y, 1));
}

bool NearlyEqual(const glm::mat3& a, const glm::mat3& b) {
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 2; ++row) {
      if (std::fabs(a[column][row] - b[column][row]) > kShapeTolerance) return false;
    }
  }
  return true;
}

float AngleDifference(float a, float b) { return std::remainder(a - b, 360.0f); }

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

// A convex piece as Box2D takes it, or false when it is too small to be one.
bool MakePolygon(std::span<const glm::vec2> corners, b2PolygonShape& shape) {
  if (corners.size() > b2_maxPolygonVertices) return false;
  std::array<b2Vec2, b2_maxPolygonVertices> points;
  std::size_t count = 0;
  for (glm::vec2 corner : corners) {
    b2Vec2 p = ToB2(corner);
    if (count > 0 && b2DistanceSquared(p, points[count - 1]) < b2_linearSlop * b2_linearSlop) {
      continue;
    }
    points[count++] = p;
  }
  while (count > 1 &&
         b2DistanceSquared(points[0], points[count - 1]) < b2_linearSlop * b2_linearSlop) {
    --count;
  }
  if (count < 3) return false;
  float twiceArea = 0;
  for (std::size_t i = 0; i < count; ++i) twiceArea += b2Cross(points[i], points[(i + 1) % count]);
  if (std::fabs(twiceArea) * 0.5f < kSmallestArea) return false;
  shape.Set(points.data(), static_cast<int32>(count));
  return true;
}

}  // namespace

PhysicsSimulation::PhysicsSimulation() : world_(b2Vec2(0, -10)) {
  // Resting bodies stay awake: a wall that its object moves must still push them.
  world_.SetAllowSleeping(false);
  masks_.fill(0xFFFF);
}

PhysicsSimulation::~PhysicsSimulation() {
  for (Collider* collider : colliders_) *collider->binding_ = ColliderBinding{};
  for (Rigidbody2D* body : bodies_) *body->binding_ = BodyBinding{};
}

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
    filter.categoryBits = 0;
    filter.maskBits = 0;
    return filter;
  }
  filter.categoryBits = static_cast<std::uint16_t>(1u << layer);
  filter.maskBits = masks_[layer];
  return filter;
}

void PhysicsSimulation::AddCollider(Collider& collider) {
  ColliderBinding& binding = *collider.binding_;
  binding.simulation = this;
  if (binding.serial == 0) binding.serial = nextSerial_++;
  binding.needsAttach = true;
  binding.geometryDirty = true;
  colliders_.push_back(&collider);
}

void PhysicsSimulation::RemoveCollider(Collider& collider) {
  Detach(collider);
  std::erase(colliders_, &collider);
  collider.binding_->simulation = nullptr;
}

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
  binding = BodyBinding{};
  binding.simulation = this;
  binding.body = world_.CreateBody(&def);
  binding.previousPosition = binding.currentPosition = position;
  binding.previousRotation = binding.currentRotation = degrees;
  binding.writtenPosition = position;
  binding.writtenRotation = degrees;
  binding.writtenVersion = transform.Version();
  bodies_.push_back(&rigidbody);
  // Colliders at and below it move over to it at the next step.
  for (Collider* collider : colliders_) collider->binding_->needsAttach = true;
  ApplyMass(rigidbody);
}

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
    riding.needsAttach = true;
  }
  world_.DestroyBody(binding.body);
  std::erase(bodies_, &rigidbody);
  binding = BodyBinding{};
}

void PhysicsSimulation::ApplyMass(Rigidbody2D& rigidbody) {
  b2Body* body = rigidbody.binding_->body;
  if (!body || body->GetType() != b2_dynamicBody) return;
  body->ResetMassData();
  b2MassData data;
  body->GetMassData(&data);
  float share = data.mass > 0 ? rigidbody.mass_ / data.mass : 1.0f;
  data.mass = rigidbody.mass_;
  data.I *= share;
  body->SetMassData(&data);
}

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

void PhysicsSimulation::Step(float dt) {
  SyncBodies(dt);
  SyncColliders();
  world_.Step(dt, kVelocityIterations, kPositionIterations);
  WriteBack();
  ReportContacts();
}

void PhysicsSimulation::SyncBodies(float dt) {
  for (Rigidbody2D* rigidbody : bodies_) {
    BodyBinding& binding = *rigidbody->binding_;
    b2Body* body = binding.body;
    Transform& transform = rigidbody->GetTransform();
    if (transform.Version() != binding.writtenVersion) {
      // The game moved the object: the body jumps there, and is drawn there at once.
      glm::vec2 position(transform.Position());
      float degrees = transform.Rotation();
      bool moved = glm::length(position - binding.writtenPosition) > kPoseTolerance;
      bool turned = std::fabs(AngleDifference(degrees, binding.writtenRotation)) > kPoseTolerance;
      if (moved || turned) {
        glm::vec2 newPosition = moved ? position : ToGlm(body->GetPosition());
        float newDegrees = turned ? degrees : body->GetAngle() * kDegreesPerRadian;
        body->SetTransform(ToB2(newPosition), newDegrees / kDegreesPerRadian);
        if (moved) binding.previousPosition = binding.currentPosition = newPosition;
        if (turned) binding.previousRotation = binding.currentRotation = newDegrees;
      }
      binding.writtenPosition = position;
      binding.writtenRotation = degrees;
      binding.writtenVersion = transform.Version();
    }
    if (binding.hasMoveTarget) {
      binding.restingVelocity = body->GetLinearVelocity();
      body->SetLinearVelocity(ToB2((binding.moveTarget - ToGlm(body->GetPosition())) / dt));
    }
    if (binding.hasRotationTarget) {
      binding.restingAngularVelocity = body->GetAngularVelocity();
      float turn = binding.rotationTarget - body->GetAngle() * kDegreesPerRadian;
      body->SetAngularVelocity(turn / kDegreesPerRadian / dt);
    }
  }
}

void PhysicsSimulation::WriteBack() {
  for (Rigidbody2D* rigidbody : bodies_) {
    BodyBinding& binding = *rigidbody->binding_;
    b2Body* body = binding.body;
    if (body->GetType() == b2_staticBody) continue;
    glm::vec2 position = ToGlm(body->GetPosition());
    float degrees = body->GetAngle() * kDegreesPerRadian;
    bool snap = binding.hasMoveTarget || binding.hasRotationTarget;
    if (binding.hasMoveTarget) {
      position = binding.moveTarget;  // exactly there, not a rounding away
      body->SetLinearVelocity(binding.restingVelocity);
    }
    if (binding.hasRotationTarget) {
      degrees = binding.rotationTarget;
      body->SetAngularVelocity(binding.restingAngularVelocity);
    }
    binding.hasMoveTarget = binding.hasRotationTarget = false;
    if (snap) body->SetTransform(ToB2(position), degrees / kDegreesPerRadian);
    binding.previousPosition = binding.currentPosition;
    binding.previousRotation = binding.currentRotation;
    binding.currentPosition = position;
    binding.currentRotation = degrees;
    Transform& transform = rigidbody->GetTransform();
    transform.SetPosition(glm::vec3(position, transform.Position().z));
    transform.SetRotation(degrees);
    binding.writtenPosition = glm::vec2(transform.Position());
    binding.writtenRotation = transform.Rotation();
    binding.writtenVersion = transform.Version();
  }
}

void PhysicsSimulation::Attach(Collider& collider) {
  ColliderBinding& binding = *collider.binding_;
  binding.needsAttach = false;
  Rigidbody2D* rigidbody = FindBody(collider);
  if (binding.body && rigidbody == binding.attached) return;
  Detach(collider);
  binding.attached = rigidbody;
  if (rigidbody) {
    binding.body = rigidbody->binding_->body;
  } else {
    Transform& transform = collider.GetTransform();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(glm::vec2(transform.Position()));
    def.angle = transform.Rotation() / kDegreesPerRadian;
    binding.body = world_.CreateBody(&def);
    binding.ownsBody = true;
  }
  binding.geometryDirty = true;
  binding.transformVersion = binding.bodyVersion = ~0u;
}

void PhysicsSimulation::Detach(Collider& collider) {
  ColliderBinding& binding = *collider.binding_;
  if (binding.body) {
    if (binding.ownsBody) {
      world_.DestroyBody(binding.body);
    } else {
      for (b2Fixture* fixture : binding.fixtures) binding.body->DestroyFixture(fixture);
      if (binding.attached) ApplyMass(*binding.attached);
    }
  }
  binding.fixtures.clear();
  binding.body = nullptr;
  binding.attached = nullptr;
  binding.ownsBody = false;
}

void PhysicsSimulation::SyncColliders() {
  for (Collider* collider : colliders_) {
    ColliderBinding& binding = *collider->binding_;
    if (binding.needsAttach) Attach(*collider);
    if (!binding.body) continue;
    Transform& own = collider->GetTransform();
    Transform& frame = binding.attached ? binding.attached->GetTransform() : own;
    unsigned ownVersion = own.Version(), frameVersion = frame.Version();
    if (ownVersion != binding.transformVersion || frameVersion != binding.bodyVersion) {
      binding.transformVersion = ownVersion;
      binding.bodyVersion = frameVersion;
      glm::mat3 rigid = RigidFrame(frame);
      if (binding.ownsBody) {
        binding.body->SetTransform(b2Vec2(rigid[2].x, rigid[2].y),
                                   frame.Rotation() / kDegreesPerRadian);
      }
      glm::mat3 shape = glm::inverse(rigid) * own.LocalToWorld();
      if (!NearlyEqual(shape, binding.shapeMatrix)) {
        binding.shapeMatrix = shape;
        binding.geometryDirty = true;
      }
    }
    if (binding.geometryDirty) {
      pieces_.clear();
      collider->BuildPieces(binding.shapeMatrix, pieces_);
      ReplaceFixtures(*collider, pieces_);
      binding.geometryDirty = false;
    }
    UpdateFilterAndMaterial(*collider);
  }
}

void PhysicsSimulation::ReplaceFixtures(Collider& collider,
                                        const std::vector<Collider::ShapePiece>& pieces) {
  ColliderBinding& binding = *collider.binding_;
  circles_.clear();
  polygons_.clear();
  shapes_.clear();
  // Reserved first: shapes_ points into the other two.
  circles_.reserve(pieces.size());
  polygons_.reserve(pieces.size());
  for (const auto& piece : pieces) {
    if (piece.circle) {
      if (piece.radius < kSmallestRadius) continue;
      b2CircleShape& circle = circles_.emplace_back();
      circle.m_p = ToB2(piece.center);
      circle.m_radius = piece.radius;
      shapes_.push_back(&circle);
    } else {
      b2PolygonShape polygon;
      if (MakePolygon(piece.Corners(), polygon))
        shapes_.push_back(&polygons_.emplace_back(polygon));
    }
  }
  bool sameKinds = shapes_.size() == binding.fixtures.size();
  for (std::size_t i = 0; sameKinds && i < shapes_.size(); ++i) {
    sameKinds = binding.fixtures[i]->GetType() == shapes_[i]->GetType();
  }
  if (sameKinds && !shapes_.empty()) {
    // Reshape in place: the body keeps its contacts, so a line redrawn under the
    // ball every frame goes on touching it instead of starting over.
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
      b2Shape* target = binding.fixtures[i]->GetShape();
      if (target->GetType() == b2Shape::e_circle) {
        *static_cast<b2CircleShape*>(target) = *static_cast<const b2CircleShape*>(shapes_[i]);
      } else {
        *static_cast<b2PolygonShape*>(target) = *static_cast<const b2PolygonShape*>(shapes_[i]);
      }
    }
    binding.body->SetTransform(binding.body->GetPosition(), binding.body->GetAngle());
  } else {
    for (b2Fixture* fixture : binding.fixtures) binding.body->DestroyFixture(fixture);
    binding.fixtures.clear();
    for (const b2Shape* shape : shapes_) {
      b2FixtureDef def;
      def.shape = shape;
      def.density = kDensity;
      def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
      binding.fixtures.push_back(binding.body->CreateFixture(&def));
    }
    binding.layer = -1;
    binding.materialDirty = true;
  }
  if (binding.attached) ApplyMass(*binding.attached);
}

void PhysicsSimulation::UpdateFilterAndMaterial(Collider& collider) {
  ColliderBinding& binding = *collider.binding_;
  int layer = collider.Object().Layer();
  if (layer != binding.layer || collider.trigger_ != binding.trigger) {
    b2Filter filter = Filter(layer);
    for (b2Fixture* fixture : binding.fixtures) {
      fixture->SetSensor(collider.trigger_);
      fixture->SetFilterData(filter);
    }
    binding.layer = layer;
    binding.trigger = collider.trigger_;
  }
  if (!binding.materialDirty) return;
  binding.materialDirty = false;
  const PhysicsMaterial& material = collider.material_;
  for (b2Fixture* fixture : binding.fixtures) {
    fixture->SetFriction(material.friction);
    fixture->SetRestitution(material.restitution);
    fixture->SetRestitutionThreshold(material.restitutionThreshold);
  }
  // Contacts mix their materials when they begin; mix again for the ones under way.
  for (b2ContactEdge* edge = binding.body->GetContactList(); edge; edge = edge->next) {
    edge->contact->ResetFriction();
    edge->contact->ResetRestitution();
    edge->contact->ResetRestitutionThreshold();
  }
}

}  // namespace engine
