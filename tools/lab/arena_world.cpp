/*
 * Takes a single reading of an arena's solid colliders, then answers distance and touch questions
 * about it for a chosen frame. Capture turns colliders into shapes, foresees the moving ones as
 * lists of offsets from their present place, and measures the room with the shapes just gathered.
 * The queries go through Distance, which asks Offset where a shape stands at that frame, so they
 * don't follow the live scene once Capture has returned. Frame 0 is the moment of capture, and a
 * frame lasts a sixtieth of a second.
 */
#include "tools/lab/arena_world.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "gameplay/arenas/survival_obstacle.h"
#include "gameplay/arenas/survival_wall.h"
#include "gameplay/ball/ball.h"
#include "gameplay/ball/player_line_drawer.h"
#include "gameplay/level/level_common.h"
#include "tools/lab/course.h"

namespace lab {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr glm::vec2 kGone{1e4f, 1e4f};  // where an obstacle that has left goes
constexpr float kRoomSearch = 40;       // units from the centre searched for walls
constexpr float kRoomStep = 0.1f;

// Counts the edges that a ray from the point towards larger x crosses; an odd count means inside.
// An edge counts only if its ends lie on different sides of point.y, which also keeps level edges,
// with their zero height, out of the division. An empty path gives false.
bool Inside(const std::vector<glm::vec2>& path, glm::vec2 point) {
  bool inside = false;
  for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
    if ((path[i].y > point.y) != (path[j].y > point.y) &&
        point.x <
            (path[j].x - path[i].x) * (point.y - path[i].y) / (path[j].y - path[i].y) + path[i].x) {
      inside = !inside;
    }
  }
  return inside;
}

// The collider's offset is added in local space, before the transform is applied. Only a polygon's
// first path is read; a polygon without paths, or a collider of another type, gives an empty list,
// which Capture drops.
std::vector<glm::vec2> WorldOutline(engine::Collider& collider) {
  std::vector<glm::vec2> local;
  if (auto* polygon = dynamic_cast<engine::PolygonCollider*>(&collider)) {
    if (polygon->PathCount() > 0) local = polygon->Path(0);
  } else if (auto* box = dynamic_cast<engine::BoxCollider*>(&collider)) {
    glm::vec2 half = box->Size() * 0.5f;
    local = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  }
  engine::Transform& transform = collider.GetTransform();
  for (auto& point : local) point = transform.TransformPoint(point + collider.Offset());
  return local;
}

glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float step) {
  glm::vec2 to = target - current;
  float distance = glm::length(to);
  // Within one step the target itself is returned, so the move can't overshoot and the caller can
  // test for arrival.
  return distance <= step || distance == 0 ? target : current + to / distance * step;
}

// The obstacle's run along its path, as its mover will make it, step by step.
std::vector<glm::vec2> ObstacleOffsets(SurvivalObstacle& obstacle, glm::vec2 now, int frames) {
  std::vector<glm::vec2> offsets(static_cast<std::size_t>(frames) + 1, glm::vec2(0));
  Line* line = obstacle.path.Get();
  if (!line || (obstacle.motion != ObstacleMotion::Move &&
                obstacle.motion != ObstacleMotion::MoveAndRotate)) {
    return offsets;
  }
  int index = obstacle.PathIndex();
  int step = obstacle.TraverseForward() ? 1 : -1;
  glm::vec2 at = now;
  bool gone = false;
  for (int frame = 1; frame <= frames; ++frame) {
    if (!gone && index >= 0 && index < line->PointsCount()) {
      glm::vec2 target =
          line->GetTransform().TransformPoint(glm::vec2(line->GetPoint(index).point));
      // What is left of a step on reaching a point is dropped, and the next point is aimed at from
      // the next frame. At speed 3 a frame covers 0.05 units, so a point 0.12 away takes three
      // frames: 0.05, 0.10, 0.12.
      at = MoveTowards(at, target, std::fabs(obstacle.speed) * kFrameSeconds);
      if (glm::distance(at, target) < 1e-5f) index += step;
    } else {
      // Once the index has left the path, at either end, the obstacle stays gone for all the
      // remaining frames.
      gone = true;
    }
    offsets[static_cast<std::size_t>(frame)] = gone ? kGone : at - now;
  }
  return offsets;
}

// The wall's way to its squeeze target, as its own step makes it.
std::vector<glm::vec2> WallOffsets(const SurvivalWall& wall, int frames) {
  std::vector<glm::vec2> offsets(static_cast<std::size_t>(frames) + 1, glm::vec2(0));
  float squeeze = wall.currentSqueeze();
  const float target = wall.squeezeTarget();
  glm::vec2 start = glm::mix(wall.startPos, wall.squeezePos, squeeze);
  for (int frame = 1; frame <= frames && wall.squeezing(); ++frame) {
    float step = wall.speed() * kFrameSeconds;
    // The squeeze is the blend between startPos and squeezePos, clamped so that it stops at the
    // target from either side. At speed 0.5, going from 0 to 1 takes 120 frames of 1/120 each, and
    // later entries repeat the last offset. A wall that isn't squeezing keeps its zero offsets.
    squeeze =
        target > squeeze ? std::min(target, squeeze + step) : std::max(target, squeeze - step);
    offsets[static_cast<std::size_t>(frame)] =
        glm::mix(wall.startPos, wall.squeezePos, squeeze) - start;
  }
  return offsets;
}

}  // namespace

ArenaWorld ArenaWorld::Capture(LevelCommon& level, int frames) {
  ArenaWorld world;
  const int wall = engine::PhysicsLayers::ByName("Wall");
  const int bouncy = engine::PhysicsLayers::ByName("BouncyWall");
  const int line = engine::PhysicsLayers::ByName("PlayerLine");
  for (engine::Collider* collider : level.Object().GetComponentsInChildren<engine::Collider>()) {
    if (!collider->IsActiveAndEnabled() || collider->IsTrigger()) continue;
    engine::GameObject& object = collider->Object();
    if (object.Layer() == line || object.GetComponentInParent<Ball>() ||
        object.GetComponentInParent<PlayerLineDrawer>()) {
      continue;
    }
    Shape shape;
    shape.kind = object.Layer() == wall     ? Kind::Deadly
                 : object.Layer() == bouncy ? Kind::Safe
                                            : Kind::Plain;
    engine::Transform& transform = collider->GetTransform();
    shape.centre = transform.TransformPoint(collider->Offset());
    auto* obstacle = object.GetComponentInParent<SurvivalObstacle>();
    bool spins = obstacle && (obstacle->motion == ObstacleMotion::Rotate ||
                              obstacle->motion == ObstacleMotion::MoveAndRotate);
    if (auto* circle = dynamic_cast<engine::CircleCollider*>(collider)) {
      shape.radius = circle->Radius() * std::fabs(transform.LossyScale().x);
    } else {
      shape.outline = WorldOutline(*collider);
      // Fewer than two points make no edge to measure against.
      if (shape.outline.size() < 2) continue;
      if (spins) {
        // A spinning shape is taken as the disc that it sweeps.
        for (glm::vec2 p : shape.outline)
          shape.radius = std::max(shape.radius, glm::distance(p, shape.centre));
        // An empty outline is what tells Distance to use the radius, so it must be cleared once
        // the corners are measured. A box of 2 by 1 units becomes a disc of radius 1.12.
        shape.outline.clear();
      }
    }
    shape.obstacle = obstacle != nullptr;
    // A shape under neither an obstacle nor a squeezing wall keeps an empty list, which Offset
    // reads as standing still.
    if (obstacle) {
      shape.offsets = ObstacleOffsets(*obstacle, glm::vec2(transform.Position()), frames);
    } else if (auto* squeezer = object.GetComponentInParent<SurvivalWall>()) {
      shape.offsets = WallOffsets(*squeezer, frames);
    }
    world.shapes_.push_back(std::move(shape));
  }
  // The room: how far the walls stand from the centre along each axis, obstacles aside.
  glm::vec2 low{-kRoomSearch}, high{kRoomSearch};
  for (const Shape& shape : world.shapes_) {
    if (shape.obstacle) continue;
    for (int axis = 0; axis < 2; ++axis) {
      for (float sign : {-1.0f, 1.0f}) {
        for (float t = 0; t < kRoomSearch; t += kRoomStep) {
          glm::vec2 point{0};
          point[axis] = sign * t;
          // Marches outwards from the world's origin to the first point on or inside the wall, as
          // it stands at frame 0. The nearest wall in each direction wins; a direction without one
          // keeps the search limit.
          if (world.Distance(shape, 0, point, nullptr) > 0) continue;
          if (sign < 0) low[axis] = std::max(low[axis], -t);
          if (sign > 0) high[axis] = std::min(high[axis], t);
          break;
        }
      }
    }
  }
  // With walls met at -5 and 7 along an axis, the centre is 1 and the half size 6.
  world.roomCentre_ = (low + high) / 2.0f;
  world.roomHalf_ = (high - low) / 2.0f;
  return world;
}

glm::vec2 ArenaWorld::Offset(const Shape& shape, int frame) const {
  if (shape.offsets.empty()) return glm::vec2(0);
  // Frames past the forecast hold the last offset. The negative ones are raised to 0 before the
  // cast, since -1 would otherwise wrap to a huge index and pick the last entry.
  std::size_t at = std::min(static_cast<std::size_t>(std::max(frame, 0)), shape.offsets.size() - 1);
  return shape.offsets[at];
}

float ArenaWorld::Distance(const Shape& shape, int frame, glm::vec2 point,
                           glm::vec2* nearest) const {
  // The point is moved back by the offset instead of moving the whole shape forward; `nearest` has
  // to be returned to world space afterwards.
  glm::vec2 local = point - Offset(shape, frame);
  if (shape.outline.empty()) {
    glm::vec2 away = local - shape.centre;
    float length = glm::length(away);
    if (nearest) {
      // At the very centre no direction exists, so up is chosen to avoid dividing by zero.
      glm::vec2 dir = length > 1e-6f ? away / length : glm::vec2(0, 1);
      *nearest = point - away + dir * shape.radius;
    }
    return length - shape.radius;
  }
  float best = 1e30f;
  glm::vec2 closest{0};
  for (std::size_t i = 0; i < shape.outline.size(); ++i) {
    glm::vec2 on;
    float d = DistanceToSegment(local, shape.outline[i],
                                shape.outline[(i + 1) % shape.outline.size()], &on);
    if (d < best) {
      best = d;
      closest = on;
    }
  }
  if (nearest) *nearest = closest + Offset(shape, frame);
  return Inside(shape.outline, local) ? -best : best;
}

float ArenaWorld::DeadlyClearance(int frame, glm::vec2 point, float reach) const {
  // Starting from `reach` caps the answer there. It turns negative when the point is inside a
  // deadly shape.
  float best = reach;
  for (const Shape& shape : shapes_) {
    if (shape.kind != Kind::Deadly) continue;
    best = std::min(best, Distance(shape, frame, point, nullptr));
  }
  return best;
}

std::optional<ArenaWorld::Touch> ArenaWorld::Touching(int frame, glm::vec2 point,
                                                      float radius) const {
  std::optional<Touch> found;
  for (const Shape& shape : shapes_) {
    glm::vec2 nearest;
    float d = Distance(shape, frame, point, &nearest);
    if (d >= radius) continue;
    glm::vec2 normal = point - nearest;
    float length = glm::length(normal);
    normal = length > 1e-6f ? normal / length : glm::vec2(0, 1);
    // Inside the shape, the vector from the nearest edge point leads further in, so it is turned
    // round to point out.
    if (d < 0) normal = -normal;
    if (shape.kind == Kind::Deadly) return Touch{Kind::Deadly, normal};
    // The first shape found is kept, not the nearest, except that a safe one replaces a plain one.
    if (!found || (shape.kind == Kind::Safe && found->kind == Kind::Plain))
      found = Touch{shape.kind, normal};
  }
  return found;
}

}  // namespace lab
