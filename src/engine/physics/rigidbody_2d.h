// A body that the physics world moves. A dynamic body falls and bounces, and its
// object's transform is written from the simulation after every step; a kinematic
// one moves only as told (MovePosition for obstacles on paths); a static one stays.
// Angles are degrees, counter-clockwise. Renderers draw a moving body at
// InterpolatedPosition/InterpolatedRotation, between its last two steps.
#pragma once

#include <glm/glm.hpp>

#include <memory>

#include "engine/scene/component.h"

namespace engine {

struct BodyBinding;

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  BodyType Type() const { return type_; }
  void SetType(BodyType type);
  bool IsKinematic() const { return type_ == BodyType::Kinematic; }
  // Switches between kinematic and dynamic.
  void SetIsKinematic(bool kinematic);

  glm::vec2 Velocity() const;
  void SetVelocity(glm::vec2 velocity);
  float AngularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  bool FreezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  // Continuous collision against moving bodies too, not only against static ones.
  bool IsBullet() const { return bullet_; }
  void SetIsBullet(bool bullet);

  // Where the body is now. Setting either one moves it there at once, without sweeping.
  glm::vec2 Position() const;
  void SetPosition(glm::vec2 position);
  float Rotation() const;
  void SetRotation(float degrees);
  // Arrive there by the end of the next step, pushing what is in the way.
  void MovePosition(glm::vec2 position);

  glm::vec2 InterpolatedPosition() const;
  float InterpolatedRotation() const;
  // Carries the body's current pose to its drawn one: a renderer multiplies the world
  // matrix of the body's object, and of everything below it, by this.
  glm::mat3 InterpolationOffset() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsSimulation;
  std::unique_ptr<BodyBinding> binding_;
  BodyType type_ = BodyType::Dynamic;
  glm::vec2 velocity_{0, 0};  // kept while the body is out of the world
  float angularVelocity_ = 0;
  float gravityScale_ = 1;
  bool freezeRotation_ = false;
  bool bullet_ = false;
};

}  // namespace engine
