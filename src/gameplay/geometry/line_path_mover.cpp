#include "gameplay/geometry/line_path_mover.h"

#include <cmath>

#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kArrivedSquared = 1e-10f;  // the platform's "equal" for 2D points

glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float maxStep) {
  glm::vec2 to = target - current;
  float distance = glm::length(to);
  if (distance <= maxStep || distance == 0) return target;
  return current + to / distance * maxStep;
}

// Obstacles move by the physics step, not by the frame's delta, so that their speed
// is the same whatever the frame rate.
float StepSeconds() { return engine::Time::FixedDelta(); }

}  // namespace

void LinePathMover::Begin() {
  ObstacleMotion original = motion;
  Line* line = path.Get();
  if (!line) {
    if (motion == ObstacleMotion::Move) motion = ObstacleMotion::DoNothing;
    if (motion == ObstacleMotion::MoveAndRotate) motion = ObstacleMotion::Rotate;
  } else if (motion == ObstacleMotion::Move || motion == ObstacleMotion::MoveAndRotate) {
    traverseForward_ = speed > 0;
    speed = std::fabs(speed);
    pathIndex_ = traverseForward_ ? 0 : line->PointsCount() - 1;
    PlaceOnTarget();
  }
  if (original != ObstacleMotion::Rotate && original != ObstacleMotion::MoveAndRotate) return;
  // A spinning obstacle under a mirrored parent would turn the wrong way round. Only
  // the shape is unmirrored: unmirroring this object would turn the shape and its path
  // half round about the piece's origin, out of a flipped piece into its neighbour.
  engine::GameObject* spun = shape.Get();
  if (!spun) return;
  engine::Transform& own = spun->GetTransform();
  glm::vec2 local = own.LocalScale(), world = own.LossyScale();
  if (local == world) return;
  if (world.x < 0) local.x = -local.x;
  if (world.y < 0) local.y = -local.y;
  own.SetLocalScale(local);
}

void LinePathMover::FixedUpdate() {
  switch (motion) {
    case ObstacleMotion::Move:
      TraversePath();
      break;
    case ObstacleMotion::Rotate:
      Rotate();
      break;
    case ObstacleMotion::MoveAndRotate:
      Rotate();
      TraversePath();
      break;
    case ObstacleMotion::DoNothing:
      break;
  }
}

void LinePathMover::LoopPath(bool atEnd) {
  pathIndex_ = atEnd ? 0 : (path ? path->PointsCount() - 1 : 0);
}

void LinePathMover::InvertPath(bool atEnd) {
  traverseForward_ = !traverseForward_;
  pathIndex_ = atEnd ? (path ? path->PointsCount() - 2 : 0) : 1;
}

glm::vec2 LinePathMover::PathPointWorld(int index) const {
  Line& line = *path.Get();
  return line.GetTransform().TransformPoint(glm::vec2(line.GetPoint(index).point));
}

void LinePathMover::SnapToTarget() {
  if (!path || pathIndex_ < 0 || pathIndex_ >= path->PointsCount()) return;
  glm::vec2 target = PathPointWorld(pathIndex_);
  if (engine::Rigidbody2D* body = shapeRB.Get()) {
    body->MovePosition(target);
  } else if (engine::GameObject* object = shape.Get()) {
    float z = path->GetPoint(pathIndex_).point.z + path->GetTransform().Position().z;
    object->GetTransform().SetPosition(glm::vec3(target, z));
  }
}

// The shape starts where its path does, in world space, wherever its piece stands: a
// piece is built before it is moved along the track, so the body would otherwise set
// off from where the piece was built and crawl across the track to its path.
void LinePathMover::PlaceOnTarget() {
  if (!path || pathIndex_ < 0 || pathIndex_ >= path->PointsCount()) return;
  glm::vec2 target = PathPointWorld(pathIndex_);
  if (engine::Rigidbody2D* body = shapeRB.Get()) {
    body->SetPosition(target);
  } else if (engine::GameObject* object = shape.Get()) {
    engine::Transform& t = object->GetTransform();
    t.SetPosition(glm::vec3(target, t.Position().z));
  }
}

void LinePathMover::Rotate() {
  float degreesPerSecond = speed * kDegreesPerRadian;
  if (engine::Rigidbody2D* body = shapeRB.Get()) {
    body->SetAngularVelocity(degreesPerSecond);
  } else if (engine::GameObject* object = shape.Get()) {
    engine::Transform& t = object->GetTransform();
    t.SetLocalRotation(t.LocalRotation() + degreesPerSecond * StepSeconds());
  }
}

void LinePathMover::TraversePath() {
  Line* line = path.Get();
  if (!line || pathIndex_ < 0 || pathIndex_ >= line->PointsCount()) return;
  engine::Rigidbody2D* body = shapeRB.Get();
  engine::GameObject* object = shape.Get();
  if (!body && !object) return;
  glm::vec2 target = PathPointWorld(pathIndex_);
  // The shape's transform, not its body: when the piece is moved the transform is where
  // the shape now is, and the body only catches up at the next physics step, after this
  // step's move has been aimed from the old place.
  engine::Transform& moved = body ? body->GetTransform() : object->GetTransform();
  glm::vec2 current(moved.Position());
  glm::vec2 next = MoveTowards(current, target, speed * StepSeconds());
  glm::vec2 gap = next - target;
  if (glm::dot(gap, gap) < kArrivedSquared) {
    pathIndex_ += traverseForward_ ? 1 : -1;
    if (pathIndex_ < 0) {
      line->Loops() ? LoopPath(false) : InvertPath(false);
    } else if (pathIndex_ >= line->PointsCount()) {
      line->Loops() ? LoopPath(true) : InvertPath(true);
    }
  }
  if (body) {
    body->MovePosition(next);
  } else {
    object->GetTransform().SetPosition(glm::vec3(next, 0));
  }
}
