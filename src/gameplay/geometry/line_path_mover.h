// Moves an obstacle along the points of a Line, spins it, or both, each physics
// step. At an end of the path a looping path starts over and an open one turns
// back; both reactions are virtual so that an arena's obstacle can despawn instead.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/geometry/line.h"
#include "gameplay/geometry/obstacle_motion.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

class LinePathMover : public engine::Component {
 public:
  // Editor data.
  ObstacleMotion motion = ObstacleMotion::DoNothing;
  engine::Handle<engine::GameObject> shape;  // what moves and turns
  engine::Handle<Line> path;                 // may be absent
  float speed = 5;  // units a second along the path, radians a second of spin; sign: direction
  engine::Handle<engine::Rigidbody2D> shapeRB;  // when set, the motion goes through the body

  int PathIndex() const { return pathIndex_; }
  bool TraverseForward() const { return traverseForward_; }

  // The start step; an arena's obstacle runs it again after choosing a new speed.
  void Begin();
  void SnapToTarget();

 protected:
  void Start() override { Begin(); }
  void FixedUpdate() override;

  virtual void LoopPath(bool atEnd);
  virtual void InvertPath(bool atEnd);

  void Rotate();
  void TraversePath();

  int pathIndex_ = 0;
  bool traverseForward_ = true;

 private:
  glm::vec2 PathPointWorld(int index) const;
  void PlaceOnTarget();
};

// The moving obstacle of the level pieces.
class Obstacle : public LinePathMover {
 public:
  Obstacle() { speed = 5; }
};
