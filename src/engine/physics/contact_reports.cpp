// The contact reports of a step: which collider pairs touch after the solve, told
// to the components as Enter, Stay and Exit once the simulation is at rest.
#include <map>

#include "engine/physics/collision.h"
#include "engine/physics/contact_dispatch.h"
#include "engine/physics/physics_simulation.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

struct Touch {
  Handle<Collider> a, b;  // a has the lower serial
  bool trigger = false;
  std::vector<ContactPoint> points;  // normals from a toward b
  glm::vec2 velocityA{0, 0}, velocityB{0, 0};
};

bool Live(const Handle<Collider>& handle) {
  Collider* collider = handle.Get();
  return collider && collider->IsActiveAndEnabled();
}

glm::vec2 BodyVelocity(const Collider& collider) {
  Rigidbody2D* body = collider.AttachedRigidbody();
  return body ? body->Velocity() : glm::vec2(0, 0);
}

// The components that hear of a collider's contacts: those on its object, then
// those on its body's object when that is another one.
std::vector<Handle<Component>> Hearers(Collider& collider) {
  std::vector<Handle<Component>> hearers;
  auto add = [&](const GameObject& object) {
    for (const auto& component : object.Components()) {
      if (!component->Destroyed() && component->IsActiveAndEnabled()) {
        hearers.emplace_back(component.get());
      }
    }
  };
  add(collider.Object());
  Rigidbody2D* body = collider.AttachedRigidbody();
  if (body && &body->Object() != &collider.Object()) add(body->Object());
  return hearers;
}

// Tells one side. Beginnings and stays stop as soon as either collider is switched
// off, also between two hearers of one side; an ending is told whatever happens.
void TellSide(const Touch& touch, bool sideA, ContactPhase phase) {
  Collider* own = sideA ? touch.a.Get() : touch.b.Get();
  Collider* other = sideA ? touch.b.Get() : touch.a.Get();
  if (!own || !other) return;
  auto stillOn = [&] { return phase == ContactPhase::Exit || (Live(touch.a) && Live(touch.b)); };
  if (!stillOn()) return;
  std::vector<Handle<Component>> hearers = Hearers(*own);
  if (touch.trigger) {
    for (auto& handle : hearers) {
      Component* hearer = handle.Get();
      if (!stillOn() || !Handle<Collider>(other)) return;
      if (hearer && hearer->IsActiveAndEnabled()) ContactDispatch::Trigger(*hearer, phase, *other);
    }
    return;
  }
  glm::vec2 ownVelocity = sideA ? touch.velocityA : touch.velocityB;
  glm::vec2 otherVelocity = sideA ? touch.velocityB : touch.velocityA;
  Collision collision{*other,
                      *own,
                      other->Object(),
                      other->AttachedRigidbody(),
                      touch.points,
                      ownVelocity,
                      ownVelocity - otherVelocity};
  // The hearer's normals point toward itself.
  if (sideA) {
    for (auto& point : collision.contacts) point.normal = -point.normal;
  }
  for (auto& handle : hearers) {
    Component* hearer = handle.Get();
    if (!stillOn()) return;
    if (hearer && hearer->IsActiveAndEnabled()) {
      ContactDispatch::Collision(*hearer, phase, collision);
    }
  }
}

}  // namespace

void PhysicsSimulation::ReportContacts() {
  std::map<PairKey, Touch> now;
  for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching() || !contact->IsEnabled()) continue;
    b2Fixture* fixtureA = contact->GetFixtureA();
    b2Fixture* fixtureB = contact->GetFixtureB();
    auto* a = reinterpret_cast<Collider*>(fixtureA->GetUserData().pointer);
    auto* b = reinterpret_cast<Collider*>(fixtureB->GetUserData().pointer);
    if (!a || !b || a == b) continue;
    bool flipped = a->binding_->serial > b->binding_->serial;
    if (flipped) std::swap(a, b);
    Touch& touch = now[{a->binding_->serial, b->binding_->serial}];
    if (!touch.a) {
      touch.a = a;
      touch.b = b;
      touch.velocityA = BodyVelocity(*a);
      touch.velocityB = BodyVelocity(*b);
    }
    touch.trigger = touch.trigger || fixtureA->IsSensor() || fixtureB->IsSensor();
    if (touch.trigger) continue;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    glm::vec2 normal(manifold.normal.x, manifold.normal.y);  // Box2D's points from A to B
    if (flipped) normal = -normal;
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
      touch.points.push_back(
          {glm::vec2(manifold.points[i].x, manifold.points[i].y), normal, manifold.separations[i]});
    }
  }

  // Endings first, while both colliders still exist (a destroyed one has no one to tell).
  for (auto& [key, old] : touching_) {
    if (now.count(key)) continue;
    Touch ended{old.a, old.b, old.trigger, {}, {}, {}};
    if (!ended.a || !ended.b) continue;
    ended.velocityA = BodyVelocity(*ended.a.Get());
    ended.velocityB = BodyVelocity(*ended.b.Get());
    TellSide(ended, true, ContactPhase::Exit);
    TellSide(ended, false, ContactPhase::Exit);
  }
  std::map<PairKey, TrackedPair> kept;
  for (auto& [key, touch] : now) {
    // Switched off by a hearer of an earlier contact: this one never happened.
    if (!Live(touch.a) || !Live(touch.b)) continue;
    ContactPhase phase = touching_.count(key) ? ContactPhase::Stay : ContactPhase::Enter;
    kept[key] = {touch.a, touch.b, touch.trigger};
    TellSide(touch, true, phase);
    TellSide(touch, false, phase);
  }
  touching_ = std::move(kept);
}

}  // namespace engine
