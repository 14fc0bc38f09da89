// The base of the 2D colliders. A collider follows its object's transform
// (mirrored and scaled parents included) and lives on the nearest Rigidbody2D at or
// above its object, or, without one, stays where its object puts it. Switching it
// off (SetEnabled(false) or deactivating the object) takes it out of the world at once.
#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Rigidbody2D;
struct ColliderBinding;

// How a surface answers a touch. The ball's drawn line has restitution 1, no
// threshold and no friction, so every approach speed is given back whole.
struct PhysicsMaterial {
  float friction = 0.4f;
  float restitution = 0.0f;
  // Approach speeds below this (units per second) don't bounce.
  float restitutionThreshold = 1.0f;
};

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool IsTrigger() const { return trigger_; }
  void SetIsTrigger(bool trigger);
  const PhysicsMaterial& Material() const { return material_; }
  void SetMaterial(const PhysicsMaterial& material);
  // Shifts the shape in the object's local space.
  glm::vec2 Offset() const { return offset_; }
  void SetOffset(glm::vec2 offset);

  // The body this collider moves with, or nullptr while it stands on its own.
  Rigidbody2D* AttachedRigidbody() const;

 protected:
  // One convex part of the shape, in the frame of the body that carries it. Its corners
  // sit in place, so that a collider reshaped every step allocates nothing.
  struct ShapePiece {
    static constexpr std::size_t kMaxCorners = 8;  // the most the physics takes in one piece
    bool circle = false;
    glm::vec2 center{0, 0};  // circles
    float radius = 0;
    std::array<glm::vec2, kMaxCorners> corners{};  // polygons, counter-clockwise
    std::size_t cornerCount = 0;

    void AddCorner(glm::vec2 corner) {
      if (cornerCount < kMaxCorners) corners[cornerCount] = corner;
      ++cornerCount;
    }
    // None when more were added than the piece holds: such a piece is left out.
    std::span<glm::vec2> Corners() {
      return {corners.data(), cornerCount <= kMaxCorners ? cornerCount : 0};
    }
    std::span<const glm::vec2> Corners() const {
      return {corners.data(), cornerCount <= kMaxCorners ? cornerCount : 0};
    }
  };
  // Appends the pieces of the shape seen through `toBody` (this object's local
  // space to the body's frame; it may scale, shear and mirror).
  virtual void BuildPieces(const glm::mat3& toBody, std::vector<ShapePiece>& out) const = 0;
  // A subclass calls this when its size or points change; the rebuild waits for the step.
  void GeometryChanged();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsSimulation;
  std::unique_ptr<ColliderBinding> binding_;
  PhysicsMaterial material_;
  glm::vec2 offset_{0, 0};
  bool trigger_ = false;
};

}  // namespace engine
