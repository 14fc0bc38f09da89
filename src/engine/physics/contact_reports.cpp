// The contact reports of a step: which collider pairs touch after the solve, told
// to the components as Enter, Stay and Exit once the simulation is at rest.
#include <algorithm>

#include "engine/physics/collision.h"
#include "engine/physics/contact_dispatch.h"
#include "engine/physics/physics_simulation.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

using Touch = PhysicsSimulation::Touch;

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
void Hearers(Collider& collider, std::vector<Handle<Component>>& hearers) {
  hearers.clear();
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
}

// The scratch lists that telling a side fills.
struct Telling {
  std::vector<Handle<Component>>& hearers;
  std::vector<ContactPoint>& points;
};

// Tells one side. Beginnings and stays stop as soon as either collider is switched
// off, also between two hearers of one side; an ending is told whatever happens.
void TellSide(const Touch& touch, bool sideA, ContactPhase phase, Telling scratch) {
  Collider* own = sideA ? touch.a.Get() : touch.b.Get();
  Collider* other = sideA ? touch.b.Get() : touch.a.Get();
  if (!own || !other) return;
  auto stillOn = [&] { return phase == ContactPhase::Exit || (Live(touch.a) && Live(touch.b)); };
  if (!stillOn()) return;
  Hearers(*own, scratch.hearers);
  if (touch.trigger) {
    for (auto& handle : scratch.hearers) {
      Component* hearer = handle.Get();
      if (!stillOn() || !Handle<Collider>(other)) return;
      if (hearer && hearer->IsActiveAndEnabled()) ContactDispatch::Trigger(*hearer, phase, *other);
    }
    return;
  }
  // The hearer's normals point toward itself.
  scratch.points.assign(touch.points.begin(), touch.points.end());
  if (sideA) {
    for (auto& point : scratch.points) point.normal = -point.normal;
  }
  glm::vec2 ownVelocity = sideA ? touch.velocityA : touch.velocityB;
  glm::vec2 otherVelocity = sideA ? touch.velocityB : touch.velocityA;
  Collision collision{*other,
                      *own,
                      other->Object(),
                      other->AttachedRigidbody(),
                      scratch.points,
                      ownVelocity,
                      ownVelocity - otherVelocity};
  for (auto& handle : scratch.hearers) {
    Component* hearer = handle.Get();
    if (!stillOn()) return;
    if (hearer && hearer->IsActiveAndEnabled()) {
      ContactDispatch::Collision(*hearer, phase, collision);
    }
  }
}

template <typename Pair>
bool Holds(const std::vector<Pair>& pairs, std::size_t count,
           const PhysicsSimulation::PairKey& key) {
  auto end = pairs.begin() + static_cast<std::ptrdiff_t>(count);
  auto found = std::lower_bound(pairs.begin(), end, key,
                                [](const Pair& pair, const auto& k) { return pair.key < k; });
  return found != end && found->key == key;
}

}  // namespace

PhysicsSimulation::Touch& PhysicsSimulation::TouchOf(Collider& a, Collider& b) {
  PairKey key{a.binding_->serial, b.binding_->serial};
  for (std::size_t i = 0; i < touchCount_; ++i) {
    if (touches_[i].key == key) return touches_[i];
  }
  if (touchCount_ == touches_.size()) touches_.emplace_back();
  Touch& touch = touches_[touchCount_++];
  touch.key = key;
  touch.a = &a;
  touch.b = &b;
  touch.trigger = false;
  touch.points.clear();
  touch.velocityA = BodyVelocity(a);
  touch.velocityB = BodyVelocity(b);
  return touch;
}

void PhysicsSimulation::ReportContacts() {
  touchCount_ = 0;
  for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching() || !contact->IsEnabled()) continue;
    b2Fixture* fixtureA = contact->GetFixtureA();
    b2Fixture* fixtureB = contact->GetFixtureB();
    auto* a = reinterpret_cast<Collider*>(fixtureA->GetUserData().pointer);
    auto* b = reinterpret_cast<Collider*>(fixtureB->GetUserData().pointer);
    if (!a || !b || a == b) continue;
    bool flipped = a->binding_->serial > b->binding_->serial;
    if (flipped) std::swap(a, b);
    Touch& touch = TouchOf(*a, *b);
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
  // Told in the order of the pairs' serials, the same on every run.
  std::sort(touches_.begin(), touches_.begin() + static_cast<std::ptrdiff_t>(touchCount_),
            [](const Touch& x, const Touch& y) { return x.key < y.key; });
  Telling scratch{hearers_, heard_};

  // Endings first, while both colliders still exist (a destroyed one has no one to tell).
  for (const TrackedPair& old : touching_) {
    if (Holds(touches_, touchCount_, old.key)) continue;
    if (!old.a || !old.b) continue;
    Touch& ended = ended_;
    ended.a = old.a;
    ended.b = old.b;
    ended.trigger = old.trigger;
    ended.velocityA = BodyVelocity(*old.a.Get());
    ended.velocityB = BodyVelocity(*old.b.Get());
    TellSide(ended, true, ContactPhase::Exit, scratch);
    TellSide(ended, false, ContactPhase::Exit, scratch);
  }
  kept_.clear();
  for (std::size_t i = 0; i < touchCount_; ++i) {
    const Touch& touch = touches_[i];
    // Switched off by a hearer of an earlier contact: this one never happened.
    if (!Live(touch.a) || !Live(touch.b)) continue;
    ContactPhase phase =
        Holds(touching_, touching_.size(), touch.key) ? ContactPhase::Stay : ContactPhase::Enter;
    kept_.push_back({touch.key, touch.a, touch.b, touch.trigger});
    TellSide(touch, true, phase, scratch);
    TellSide(touch, false, phase, scratch);
  }
  touching_.swap(kept_);
}

}  // namespace engine
