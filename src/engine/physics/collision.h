// What a component hears when its object's collider touches another solid one.
// Everything is told from the hearer's side: `collider` is the other collider and
// the normals point from it toward this side.
#pragma once

#include <glm/glm.hpp>

#include <span>

namespace engine {

class Collider;
class GameObject;
class Rigidbody2D;

struct ContactPoint {
  glm::vec2 point;
  glm::vec2 normal;  // unit, from the other collider toward this one
  float separation;  // negative while the shapes overlap
};

struct Collision {
  Collider& collider;                      // the collider that was touched
  Collider& ownCollider;                   // this side's collider
  GameObject& gameObject;                  // the touched collider's object
  Rigidbody2D* rigidbody;                  // the touched side's body; nullptr for a static collider
  std::span<const ContactPoint> contacts;  // valid while the hearer is told
  // This side's body velocity as the step's solve left it, before any handler ran:
  // a bounce off a restitution-1 surface already shows the reflected velocity.
  glm::vec2 velocity;
  glm::vec2 relativeVelocity;  // this side's velocity minus the other side's, after the solve
};

}  // namespace engine
