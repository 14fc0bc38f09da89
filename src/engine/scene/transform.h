// Where an object is: position, rotation about the view axis and scale, each
// relative to its parent. A negative scale mirrors the object and everything below
// it, colliders included.
#pragma once

#include <glm/glm.hpp>

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& Object() const { return owner_; }
  Transform* Parent() const;

  glm::vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(glm::vec3 position);
  void SetLocalPosition(glm::vec2 position) {
    SetLocalPosition(glm::vec3(position, localPosition_.z));
  }
  float LocalRotation() const { return localRotation_; }  // degrees, counter-clockwise
  void SetLocalRotation(float degrees);
  glm::vec2 LocalScale() const { return localScale_; }
  void SetLocalScale(glm::vec2 scale);

  glm::vec3 Position() const;
  void SetPosition(glm::vec3 position);
  void SetPosition(glm::vec2 position) { SetPosition(glm::vec3(position, Position().z)); }
  // World rotation in degrees. A mirrored object reports its mirror in LossyScale().x.
  float Rotation() const;
  void SetRotation(float degrees);
  glm::vec2 LossyScale() const;
  bool Mirrored() const { return glm::determinant(glm::mat2(LocalToWorld())) < 0; }

  // 2D affine matrices (column-major, homogeneous in the third row).
  const glm::mat3& LocalToWorld() const;
  glm::mat3 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
  glm::mat3 LocalMatrix() const;

  glm::vec2 TransformPoint(glm::vec2 local) const;
  glm::vec2 InverseTransformPoint(glm::vec2 world) const;
  glm::vec2 TransformDirection(glm::vec2 local) const;  // rotation and mirror, no scale
  glm::vec2 TransformVector(glm::vec2 local) const;     // with scale
  glm::vec2 Right() const { return TransformDirection({1, 0}); }
  glm::vec2 Up() const { return TransformDirection({0, 1}); }

  // Bumped whenever the world matrix of this transform changes (renderers and
  // colliders compare it to skip work).
  unsigned Version() const {
    LocalToWorld();
    return version_;
  }

 private:
  friend class GameObject;
  void MarkDirty();

  GameObject& owner_;
  glm::vec3 localPosition_{0, 0, 0};
  float localRotation_ = 0;
  glm::vec2 localScale_{1, 1};
  mutable glm::mat3 world_{1.0f};
  mutable bool dirty_ = true;
  mutable unsigned version_ = 0;
  mutable float worldZ_ = 0;
};

}  // namespace engine
