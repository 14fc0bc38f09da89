// The colliders' side of the simulation: each collider's fixtures, on the body it rides
// on or on a static body of its own, rebuilt when its shape, layer or material changes.
#include <cmath>

#include "engine/physics/physics_simulation.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// A body frame recomputed after a write-back differs from the last by rounding only;
// a collider is rebuilt when its shape really changed.
constexpr float kShapeTolerance = 1e-5f;
constexpr float kDensity = 1.0f;  // only spreads a body's mass over its colliders
// Smaller pieces would make Box2D fall back to a unit box.
constexpr float kSmallestArea = 1e-5f;
// ReplaceFixtures leaves out circles smaller than this.
constexpr float kSmallestRadius = b2_linearSlop;

// Position and rotation of a transform, without its scale or mirror.
glm::mat3 RigidFrame(const Transform& transform) {
  // The columns are the turned x axis, the turned y axis and the position; at 90 degrees the axes
  // are (0, 1) and (-1, 0).
  float radians = transform.Rotation() / kDegreesPerRadian;
  float c = std::cos(radians), s = std::sin(radians);
  glm::vec3 p = transform.Position();
  return glm::mat3(glm::vec3(c, s, 0), glm::vec3(-s, c, 0), glm::vec3(p.x, p.y, 1));
}

// Compares the two upper rows only, since the bottom row of such a transform is constant. A fresh
// binding's all-zero matrix differs from any usable shape, so the first comparison leads to a
// build.
bool NearlyEqual(const glm::mat3& a, const glm::mat3& b) {
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 2; ++row) {
      if (std::fabs(a[column][row] - b[column][row]) > kShapeTolerance) return false;
    }
  }
  return true;
}

// A convex piece as Box2D takes it, or false when it is too small to be one.
bool MakePolygon(const std::vector<glm::vec2>& corners, b2PolygonShape& shape) {
  std::vector<b2Vec2> points;
  for (glm::vec2 corner : corners) {
    b2Vec2 p = ToB2(corner);
    // Neighbours closer than Box2D's slop count as one corner. The loop further down does the same
    // for the last corner against the first.
    if (!points.empty() && b2DistanceSquared(p, points.back()) < b2_linearSlop * b2_linearSlop) {
      continue;
    }
    points.push_back(p);
  }
  while (points.size() > 1 &&
         b2DistanceSquared(points.front(), points.back()) < b2_linearSlop * b2_linearSlop) {
    points.pop_back();
  }
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
  float twiceArea = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The sum is positive or negative by winding, hence the absolute value below. Corners (0, 0),
    // (1, 0) and (0.5, 0.00001) sum to 0.00001, an area of 0.000005, which is under the limit and
    // rejected.
    twiceArea += b2Cross(points[i], points[(i + 1) % points.size()]);
  }
  if (std::fabs(twiceArea) * 0.5f < kSmallestArea) return false;
  shape.Set(points.data(), static_cast<int32>(points.size()));
  return true;
}

}  // namespace

// Creates nothing in Box2D yet: the flags leave that to the next SyncColliders. A collider that
// comes back keeps its first serial; 0 means that it has none so far.
void PhysicsSimulation::AddCollider(Collider& collider) {
  ColliderBinding& binding = *collider.binding_;
  binding.simulation = this;
  if (binding.serial == 0) binding.serial = nextSerial_++;
  binding.needsAttach = true;
  binding.geometryDirty = true;
  colliders_.push_back(&collider);
}

// Detach comes first because it needs the binding's body and fixtures. The serial stays in the
// binding.
void PhysicsSimulation::RemoveCollider(Collider& collider) {
  Detach(collider);
  std::erase(colliders_, &collider);
  collider.binding_->simulation = nullptr;
}

// Puts the collider on the nearest live body at or above its object, or on a static body of its
// own. The fixtures are not made here; the dirty flag has SyncColliders build them right after.
void PhysicsSimulation::Attach(Collider& collider) {
  ColliderBinding& binding = *collider.binding_;
  binding.needsAttach = false;
  Rigidbody2D* rigidbody = FindBody(collider);
  // Nothing changed for this collider, so its fixtures and contacts survive. This also covers a
  // collider that had no rigidbody before and has none now.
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
  // The body frame is a new one, so these values force SyncColliders to work out the shape matrix
  // again.
  binding.transformVersion = binding.bodyVersion = ~0u;
}

// A body of its own goes with all its fixtures. On a shared body only this collider's fixtures are
// destroyed, and the mass is then spread over what remains. RemoveBody empties the binding
// beforehand, so no fixture is destroyed twice.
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

// Brings each collider up to date in a fixed order: attachment, shape matrix, fixtures, then
// filter and material. Each stage relies on the flags that the earlier ones set.
void PhysicsSimulation::SyncColliders() {
  std::vector<Collider::ShapePiece> pieces;
  for (Collider* collider : colliders_) {
    ColliderBinding& binding = *collider->binding_;
    if (binding.needsAttach) Attach(*collider);
    if (!binding.body) continue;
    Transform& own = collider->GetTransform();
    // Without a rigidbody the collider's own transform is the frame, so moving or turning it moves
    // its static body and leaves the shape alone.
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
      // Taking the rigid frame out leaves what must be baked into the shape. A lone collider at
      // (3, 0) with scale 2 gives a pure scale of 2, wherever it stands. A child that travels
      // along with its rigidbody keeps the same matrix too, so neither is rebuilt for moving.
      glm::mat3 shape = glm::inverse(rigid) * own.LocalToWorld();
      if (!NearlyEqual(shape, binding.shapeMatrix)) {
        binding.shapeMatrix = shape;
        binding.geometryDirty = true;
      }
    }
    if (binding.geometryDirty) {
      pieces.clear();
      collider->BuildPieces(binding.shapeMatrix, pieces);
      ReplaceFixtures(*collider, pieces);
      binding.geometryDirty = false;
    }
    // Must follow ReplaceFixtures, which resets the recorded layer and material when it creates
    // fixtures.
    UpdateFilterAndMaterial(*collider);
  }
}

// Turns the pieces into Box2D shapes, then either reshapes the present fixtures or replaces them
// all. Pieces that are too small are skipped, so a collider may end up with no fixtures.
void PhysicsSimulation::ReplaceFixtures(Collider& collider,
                                        const std::vector<Collider::ShapePiece>& pieces) {
  ColliderBinding& binding = *collider.binding_;
  std::vector<b2CircleShape> circles;
  std::vector<b2PolygonShape> polygons;
  std::vector<const b2Shape*> shapes;
  // The list of shapes points into these two vectors. Reserving room for all pieces keeps them
  // from reallocating, which would leave those pointers dangling.
  circles.reserve(pieces.size());
  polygons.reserve(pieces.size());
  for (const auto& piece : pieces) {
    if (piece.circle) {
      if (piece.radius < kSmallestRadius) continue;
      b2CircleShape& circle = circles.emplace_back();
      circle.m_p = ToB2(piece.center);
      circle.m_radius = piece.radius;
      shapes.push_back(&circle);
    } else {
      b2PolygonShape polygon;
      if (MakePolygon(piece.corners, polygon)) shapes.push_back(&polygons.emplace_back(polygon));
    }
  }
  // Reshaping needs the same number of fixtures with the same kind at each index, because a
  // fixture cannot change from circle to polygon.
  bool sameKinds = shapes.size() == binding.fixtures.size();
  for (std::size_t i = 0; sameKinds && i < shapes.size(); ++i) {
    sameKinds = binding.fixtures[i]->GetType() == shapes[i]->GetType();
  }
  if (sameKinds && !shapes.empty()) {
    // Reshape in place: the body keeps its contacts, so a line redrawn under the
    // ball every frame goes on touching it instead of starting over.
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      b2Shape* target = binding.fixtures[i]->GetShape();
      if (target->GetType() == b2Shape::e_circle) {
        *static_cast<b2CircleShape*>(target) = *static_cast<const b2CircleShape*>(shapes[i]);
      } else {
        *static_cast<b2PolygonShape*>(target) = *static_cast<const b2PolygonShape*>(shapes[i]);
      }
    }
    // Setting the body to the pose it already has makes Box2D refresh the fixtures' bounds in the
    // broad phase, which writing into a shape does not do.
    binding.body->SetTransform(binding.body->GetPosition(), binding.body->GetAngle());
  } else {
    for (b2Fixture* fixture : binding.fixtures) binding.body->DestroyFixture(fixture);
    binding.fixtures.clear();
    for (const b2Shape* shape : shapes) {
      // CreateFixture copies the shape, so the local vectors may go when the method returns.
      b2FixtureDef def;
      def.shape = shape;
      def.density = kDensity;
      def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
      binding.fixtures.push_back(binding.body->CreateFixture(&def));
    }
    // New fixtures carry default filter, sensor flag and material; these two lines make
    // UpdateFilterAndMaterial set them.
    binding.layer = -1;
    binding.materialDirty = true;
  }
  // Needed on both paths: reshaping in place leaves the old mass data, and creating fixtures
  // computes it from density.
  if (binding.attached) ApplyMass(*binding.attached);
}

void PhysicsSimulation::UpdateFilterAndMaterial(Collider& collider) {
  ColliderBinding& binding = *collider.binding_;
  int layer = collider.Object().Layer();
  // Compares with what was last applied, so an unchanged collider costs nothing. SetLayersCollide
  // resets the recorded layer to get through here after a change to the matrix.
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
    // The list holds the contacts of all fixtures on the body. Mixing those of other colliders
    // again just repeats the result from their own materials.
    edge->contact->ResetFriction();
    edge->contact->ResetRestitution();
    edge->contact->ResetRestitutionThreshold();
  }
}

}  // namespace engine
