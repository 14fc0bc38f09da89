/*
 * Computes world matrices lazily: setters store local values and mark the transform and everything
 * below it dirty, and the first read afterwards recomputes the matrix, parents first. World z is
 * kept outside the matrix as a plain sum along the parents, untouched by scale or rotation.
 */
#include "engine/scene/transform.h"

#include <cmath>

#include "engine/scene/game_object.h"

namespace engine {
namespace {
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
}

Transform* Transform::Parent() const {
  GameObject* parent = owner_.Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

void Transform::MarkDirty() {
  // Stopping here relies on everything below a dirty transform being dirty too, which holds
  // because computing a world matrix cleans the parents first.
  if (dirty_) return;
  dirty_ = true;
  for (auto& child : owner_.Children()) child->GetTransform().MarkDirty();
}

void Transform::SetLocalPosition(glm::vec3 position) {
  localPosition_ = position;
  MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  MarkDirty();
}

void Transform::SetLocalScale(glm::vec2 scale) {
  localScale_ = scale;
  MarkDirty();
}

glm::mat3 Transform::LocalMatrix() const {
  float radians = localRotation_ * kDegreesToRadians;
  float c = std::cos(radians), s = std::sin(radians);
  // The columns are the scaled x axis, the scaled y axis and the position. At 90 degrees with
  // scale (2, 1) they start (0, 2) and (-1, 0), so local (1, 0) lands 2 above the position.
  return glm::mat3(glm::vec3(c * localScale_.x, s * localScale_.x, 0),
                   glm::vec3(-s * localScale_.y, c * localScale_.y, 0),
                   glm::vec3(localPosition_.x, localPosition_.y, 1));
}

const glm::mat3& Transform::LocalToWorld() const {
  if (dirty_) {
    Transform* parent = Parent();
    world_ = parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
    worldZ_ = (parent ? parent->Position().z : 0) + localPosition_.z;
    dirty_ = false;
    // Counts recomputations, not setter calls: three sets between two reads raise it by one.
    ++version_;
  }
  return world_;
}

glm::vec3 Transform::Position() const {
  const glm::mat3& m = LocalToWorld();
  return {m[2].x, m[2].y, worldZ_};
}

void Transform::SetPosition(glm::vec3 position) {
  Transform* parent = Parent();
  if (!parent) {
    SetLocalPosition(position);
    return;
  }
  // Needs a parent whose world scale is not 0 on either axis, as its matrix has no inverse
  // otherwise.
  glm::vec2 local = parent->InverseTransformPoint({position.x, position.y});
  SetLocalPosition(glm::vec3(local, position.z - parent->Position().z));
}

float Transform::Rotation() const {
  // With scale (-1, 1) and 30 degrees, the x axis would give -150, while the up axis (-0.5, 0.87)
  // gives 30.
  const glm::mat3& m = LocalToWorld();
  // A mirrored object takes its angle from its up axis, its mirror going to the x scale.
  if (Mirrored()) return std::atan2(-m[1].x, m[1].y) / kDegreesToRadians;
  return std::atan2(m[0].y, m[0].x) / kDegreesToRadians;
}

void Transform::SetRotation(float degrees) {
  Transform* parent = Parent();
  if (!parent) {
    SetLocalRotation(degrees);
    return;
  }
  float relative = degrees - parent->Rotation();
  // A mirrored parent reverses the direction of turns below it: if it stands at 0 degrees, a
  // wanted 30 needs a local -30.
  SetLocalRotation(parent->Mirrored() ? -relative : relative);
}

glm::vec2 Transform::LossyScale() const {
  const glm::mat3& m = LocalToWorld();
  glm::vec2 scale{glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1]))};
  // Column lengths lose the sign, so a mirror on either axis is reported on x; scale (1, -1) reads
  // as (-1, 1) with a rotation of 180 degrees.
  if (Mirrored()) scale.x = -scale.x;
  return scale;
}

glm::vec2 Transform::TransformPoint(glm::vec2 local) const {
  return glm::vec2(LocalToWorld() * glm::vec3(local, 1));
}

glm::vec2 Transform::InverseTransformPoint(glm::vec2 world) const {
  return glm::vec2(WorldToLocal() * glm::vec3(world, 1));
}

glm::vec2 Transform::TransformVector(glm::vec2 local) const {
  // The third component 0 leaves the translation out.
  return glm::vec2(LocalToWorld() * glm::vec3(local, 0));
}

glm::vec2 Transform::TransformDirection(glm::vec2 local) const {
  glm::vec2 v = TransformVector(local);
  float length = glm::length(v);
  // Restores the input's length: under scale (2, 2), (3, 0) becomes (6, 0) and then (3, 0) again.
  // A vector shrunk to almost nothing is returned as it is, to avoid dividing by zero.
  return length > 1e-6f ? v * (glm::length(local) / length) : v;
}

}  // namespace engine
