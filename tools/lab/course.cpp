/*
 * Turns a running level into plain geometry that can be asked about any point and any coming
 * physics step. Capture takes the moving obstacles first, with their poses predicted, then the
 * colliders that stand still, then the route, and ends by sorting the solid edges into a grid.
 * After that the queries only read. Nearest looks up still edges through the grid and then lets
 * the moving obstacles compete with the best edge found. A smashable wall's index ties its edges,
 * its entry in the wall list and its bit in a caller's `broken` mask together.
 */
#include "tools/lab/course.h"

#include <algorithm>
#include <cmath>

#include "core/game_settings.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "gameplay/geometry/line_path_mover.h"
#include "gameplay/level/level_common.h"
#include "gameplay/props/smashable_wall.h"
#include "gameplay/track/level_base.h"
#include "gameplay/track/level_piece.h"

namespace lab {
namespace {

constexpr float kCellSize = 2;      // world units of the segment grid
constexpr int kCircleCorners = 16;  // a round collider read as a polygon
// One prediction step, so a pose at index k lies k / 60 seconds ahead and the horizon of 360 steps
// is six seconds.
constexpr float kStepSeconds = 1.0f / 60.0f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kArrivedSquared = 1e-10f;  // the path mover's "equal" for points
constexpr float kPi = 3.14159265f;

// Every closed outline of a collider, in world space.
std::vector<std::vector<glm::vec2>> Outlines(engine::Collider& collider) {
  // Points are gathered in the collider's own space and moved to the world at the end. A collider
  // of any other kind gives an empty list, which adds no edges in Capture and makes
  // CaptureObstacle refuse it.
  std::vector<std::vector<glm::vec2>> local;
  glm::vec2 offset = collider.Offset();
  if (auto* polygon = dynamic_cast<engine::PolygonCollider*>(&collider)) {
    for (int i = 0; i < polygon->PathCount(); ++i) local.push_back(polygon->Path(i));
  } else if (auto* box = dynamic_cast<engine::BoxCollider*>(&collider)) {
    glm::vec2 half = box->Size() * 0.5f;
    local.push_back({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}});
  } else if (auto* circle = dynamic_cast<engine::CircleCollider*>(&collider)) {
    std::vector<glm::vec2> ring;
    for (int i = 0; i < kCircleCorners; ++i) {
      float angle = 2 * kPi * static_cast<float>(i) / kCircleCorners;
      ring.push_back(circle->Radius() * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    local.push_back(ring);
  }
  engine::Transform& transform = collider.GetTransform();
  for (auto& path : local) {
    // The offset goes in before the transform, so it is scaled and turned along with the shape.
    for (auto& point : path) point = transform.TransformPoint(point + offset);
  }
  return local;
}

// Counts the edges crossed on the way from the point towards larger x; an odd count means inside.
// In a square from (0, 0) to (2, 2), the point (1, 1) crosses the side at x = 2 but not the one at
// x = 0, so it is inside.
bool Inside(const std::vector<glm::vec2>& path, glm::vec2 point) {
  bool inside = false;
  for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
    // An edge counts when its ends lie on different sides of the point's height. Level edges fail
    // this test, which also keeps the division below from being by zero.
    if ((path[i].y > point.y) != (path[j].y > point.y) &&
        point.x <
            (path[j].x - path[i].x) * (point.y - path[i].y) / (path[j].y - path[i].y) + path[i].x) {
      inside = !inside;
    }
  }
  return inside;
}

// Turns anticlockwise for positive degrees: (1, 0) by 90 gives (0, 1). The negative angle undoes
// it, which is how points get into a body's frame and back.
glm::vec2 Turned(glm::vec2 v, float degrees) {
  float r = glm::radians(degrees);
  float c = std::cos(r), s = std::sin(r);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Lands exactly on the target when it is within one step, so the mover cannot overshoot. At speed
// 3 a step is 0.05: from 0.12 away the gap goes to 0.07, 0.02 and then 0.
glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float maxStep) {
  glm::vec2 to = target - current;
  float distance = glm::length(to);
  if (distance <= maxStep || distance == 0) return target;
  return current + to / distance * maxStep;
}

// The mover's own steps, played forward: where its body stands after each one.
std::vector<MovingObstacle::Pose> PredictPoses(const LinePathMover& mover,
                                               MovingObstacle::Pose now) {
  // The pose now is entry 0, so the list is not empty and holds one entry more than the horizon
  // has steps.
  std::vector<MovingObstacle::Pose> poses{now};
  const Line* path = mover.path.Get();
  std::vector<glm::vec2> points;
  if (path) {
    for (int i = 0; i < path->PointsCount(); ++i)
      points.push_back(path->GetTransform().TransformPoint(glm::vec2(path->GetPoint(i).point)));
  }
  const int count = static_cast<int>(points.size());
  const bool loops = path && path->Loops();
  int index = mover.PathIndex();
  bool forward = mover.TraverseForward();
  const bool moves =
      mover.motion == ObstacleMotion::Move || mover.motion == ObstacleMotion::MoveAndRotate;
  const bool spins =
      mover.motion == ObstacleMotion::Rotate || mover.motion == ObstacleMotion::MoveAndRotate;
  MovingObstacle::Pose pose = now;
  for (int step = 1; step <= Course::kHorizonSteps; ++step) {
    // The same speed counts as radians a second here and as world units a second for moving. Speed
    // 2 turns about 1.9 degrees a step.
    if (spins) pose.degrees += mover.speed * kDegreesPerRadian * kStepSeconds;
    // With no path, or an index outside its points, the body keeps its place, though it may still
    // spin.
    if (moves && index >= 0 && index < count) {
      glm::vec2 target = points[static_cast<std::size_t>(index)];
      glm::vec2 next = MoveTowards(pose.position, target, mover.speed * kStepSeconds);
      glm::vec2 gap = next - target;
      // Arriving changes just the index; what is left of the step is not spent towards the next
      // point.
      if (glm::dot(gap, gap) < kArrivedSquared) {
        index += forward ? 1 : -1;
        if (index < 0) {
          if (loops) {
            index = count - 1;
          } else {
            forward = !forward;
            index = 1;
          }
        } else if (index >= count) {
          if (loops) {
            index = 0;
          } else {
            // Turns back at the end of an open path. With four points, reaching point 3 makes the
            // index 4, so it becomes 2, the neighbour to return to.
            forward = !forward;
            index = count - 2;
          }
        }
      }
      pose.position = next;
    }
    poses.push_back(pose);
  }
  return poses;
}

// A layer that is neither of the two walls that return the ball counts as deadly, whatever it is
// called.
Surface SurfaceOf(int layer) {
  static const int bouncy = engine::PhysicsLayers::ByName("BouncyWall");
  static const int smashy = engine::PhysicsLayers::ByName("SmashyWall");
  if (layer == bouncy) return Surface::Bouncy;
  if (layer == smashy) return Surface::Smashy;
  return Surface::Deadly;
}

// Adds the mover's shape to `out` and returns true, or leaves `out` alone and returns false.
// Capture relies on this: a refused shape goes through the pass for still colliders instead.
bool CaptureObstacle(LinePathMover& mover, std::vector<MovingObstacle>& out) {
  engine::Rigidbody2D* body = mover.shapeRB.Get();
  engine::GameObject* shape = mover.shape.Get();
  if (!body || !shape || !shape->ActiveInHierarchy()) return false;
  engine::Collider* collider = shape->GetComponent<engine::Collider>();
  if (!collider || !collider->IsActiveAndEnabled() || collider->IsTrigger()) return false;
  MovingObstacle obstacle;
  obstacle.surface = SurfaceOf(shape->Layer());
  obstacle.restitution = collider->Material().restitution;
  MovingObstacle::Pose now{body->Position(), body->Rotation()};
  // Takes away the body's position and then its turn. For a body at (3, 0) turned by 90 degrees,
  // the world point (3, 2) becomes (0, 2) and then (2, 0).
  auto toBody = [&](glm::vec2 world) { return Turned(world - now.position, -now.degrees); };
  if (auto* circle = dynamic_cast<engine::CircleCollider*>(collider)) {
    obstacle.round = true;
    obstacle.radius = circle->Radius() * std::fabs(shape->GetTransform().LossyScale().x);
    // For a round obstacle the outline holds a single point, its centre in the body's frame, which
    // NearestObstacle reads back with front().
    obstacle.outline.push_back(toBody(shape->GetTransform().TransformPoint(collider->Offset())));
  } else {
    auto outlines = Outlines(*collider);
    if (outlines.empty()) return false;
    for (glm::vec2 p : outlines.front()) obstacle.outline.push_back(toBody(p));
  }
  obstacle.poses = PredictPoses(mover, now);
  out.push_back(std::move(obstacle));
  return true;
}

}  // namespace

// Steps past the horizon give the last pose, so an obstacle seems to stand still from there on.
const MovingObstacle::Pose& MovingObstacle::At(int step) const {
  return poses[static_cast<std::size_t>(std::clamp(step, 0, static_cast<int>(poses.size()) - 1))];
}

// Projects the point on the line through a and b and clamps to the ends. From a (0, 0) to b (4,
// 0), the point (5, 3) gives t = 1.25, cut to 1, so the nearest point is (4, 0). A segment of no
// length is treated as the point a.
float DistanceToSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b, glm::vec2* closest) {
  glm::vec2 along = b - a;
  float lengthSquared = glm::dot(along, along);
  float t =
      lengthSquared > 0 ? std::clamp(glm::dot(point - a, along) / lengthSquared, 0.f, 1.f) : 0.f;
  glm::vec2 nearest = a + t * along;
  if (closest) *closest = nearest;
  return glm::distance(point, nearest);
}

Course Course::Capture(LevelCommon& level) {
  Course course;
  const int wall = engine::PhysicsLayers::ByName("Wall");
  const int bouncy = engine::PhysicsLayers::ByName("BouncyWall");
  const int smashy = engine::PhysicsLayers::ByName("SmashyWall");
  const int finish = engine::PhysicsLayers::ByName("Finishline");
  const int pickup = engine::PhysicsLayers::ByName("Pickup");
  const int hitsToSmash = GameSettings::HitsToSmashWall();
  std::vector<const engine::GameObject*> moving;
  // Movers come first, so that the pass below can skip their shapes; otherwise a moving obstacle
  // would also be recorded as still edges at its present place.
  for (LinePathMover* mover : level.Object().GetComponentsInChildren<LinePathMover>()) {
    if (CaptureObstacle(*mover, course.obstacles_)) moving.push_back(mover->shape.Get());
  }
  for (engine::Collider* collider : level.Object().GetComponentsInChildren<engine::Collider>()) {
    if (!collider->IsActiveAndEnabled()) continue;
    if (std::find(moving.begin(), moving.end(), &collider->Object()) != moving.end()) continue;
    int layer = collider->Object().Layer();
    if (layer == pickup) {
      course.pickups_.push_back(glm::vec2(collider->GetTransform().Position()));
      continue;
    }
    bool solid = !collider->IsTrigger() && (layer == wall || layer == bouncy || layer == smashy);
    if (!solid && layer != finish) continue;
    int wallIndex = -1;
    if (layer == smashy) {
      auto* smashable = collider->Object().GetComponent<SmashableWall>();
      wallIndex = static_cast<int>(course.smashWalls_.size());
      // At least one hit is left: with three hits to smash and two bounces taken it stores 1.
      course.smashWalls_.push_back(
          {std::max(1, hitsToSmash - (smashable ? smashable->BouncesCount() : 0))});
    }
    for (auto& path : Outlines(*collider)) {
      if (path.size() < 2) continue;
      for (std::size_t i = 0; i < path.size(); ++i) {
        Segment edge{path[i], path[(i + 1) % path.size()]};
        if (solid) {
          course.solids_.push_back(
              {edge, SurfaceOf(layer), collider->Material().restitution, wallIndex});
        } else {
          course.finish_.push_back(edge);
        }
      }
      if (!solid) course.finishShapes_.push_back(path);
    }
  }
  // A level of another type leaves the route empty, and Progress then falls back on x.
  if (auto* track = dynamic_cast<LevelBase*>(&level)) {
    for (int slot = 0; slot < LevelBase::kLiveSlots; ++slot) {
      LevelPiece* piece = track->LivePiece(slot);
      if (!piece) continue;
      // A piece mirrored left to right is still travelled left to right.
      std::vector<glm::vec2> points;
      for (auto& point : piece->piecePoints) {
        if (point) points.push_back(glm::vec2(point.Get()->GetTransform().Position()));
      }
      if (piece->IsHorizontalFlipped()) std::reverse(points.begin(), points.end());
      course.route_.insert(course.route_.end(), points.begin(), points.end());
    }
  }
  float total = 0;
  // Running length at each route point: (0, 0), (3, 4), (3, 10) give 0, 5, 11. Progress needs one
  // entry per point.
  for (std::size_t i = 0; i < course.route_.size(); ++i) {
    if (i > 0) total += glm::distance(course.route_[i - 1], course.route_[i]);
    course.routeLength_.push_back(total);
  }
  // Must come after the solids are complete, since the grid stores their indices.
  course.Index();
  return course;
}

// Packs x in the upper half and y in the lower. Going through unsigned keeps a negative y from
// spilling its sign bits into the half that belongs to x.
long long Course::CellKey(int x, int y) const {
  return (static_cast<long long>(x) << 32) ^ static_cast<long long>(static_cast<unsigned>(y));
}

// Lists an edge in each cell its bounding box touches: from (1, 1) to (5, 2) that is x cells 0 to
// 2 and y cells 0 to 1, six in all. Rounding down keeps -0.5 in cell -1 and out of cell 0.
void Course::Index() {
  for (int i = 0; i < static_cast<int>(solids_.size()); ++i) {
    const Segment& s = solids_[static_cast<std::size_t>(i)].edge;
    int x0 = static_cast<int>(std::floor(std::min(s.a.x, s.b.x) / kCellSize));
    int x1 = static_cast<int>(std::floor(std::max(s.a.x, s.b.x) / kCellSize));
    int y0 = static_cast<int>(std::floor(std::min(s.a.y, s.b.y) / kCellSize));
    int y1 = static_cast<int>(std::floor(std::max(s.a.y, s.b.y) / kCellSize));
    for (int x = x0; x <= x1; ++x) {
      for (int y = y0; y <= y1; ++y) grid_[CellKey(x, y)].push_back(i);
    }
  }
}

// Replaces `best` when an obstacle is closer, so the caller must have filled in its distance.
// Obstacles move from step to step and are therefore tried one by one, not through the grid.
void Course::NearestObstacle(glm::vec2 point, int step, Contact& best) const {
  for (const MovingObstacle& obstacle : obstacles_) {
    const MovingObstacle::Pose& pose = obstacle.At(step);
    const MovingObstacle::Pose& next = obstacle.At(step + 1);
    glm::vec2 closest;
    float distance;
    if (obstacle.round) {
      glm::vec2 centre = pose.position + Turned(obstacle.outline.front(), pose.degrees);
      glm::vec2 away = point - centre;
      float length = glm::length(away);
      distance = length - obstacle.radius;
      // At the exact centre there is no direction to divide out, so straight up is used.
      closest = centre + (length > 0 ? away / length : glm::vec2(0, 1)) * obstacle.radius;
    } else {
      // The point in the body's frame, against the outline there.
      glm::vec2 local = Turned(point - pose.position, -pose.degrees);
      distance = 1e30f;
      glm::vec2 nearestLocal{0};
      const auto& outline = obstacle.outline;
      for (std::size_t i = 0; i < outline.size(); ++i) {
        glm::vec2 c;
        float d = DistanceToSegment(local, outline[i], outline[(i + 1) % outline.size()], &c);
        if (d < distance) {
          distance = d;
          nearestLocal = c;
        }
      }
      // Negative inside, as for round obstacles, so being within an obstacle beats any still edge.
      if (Inside(outline, local)) distance = -distance;
      closest = pose.position + Turned(nearestLocal, pose.degrees);
    }
    if (distance >= best.distance) continue;
    best.distance = distance;
    best.closest = closest;
    best.surface = obstacle.surface;
    best.restitution = obstacle.restitution;
    best.wall = -1;
    // Where the obstacle is touched moves with its body and its spin.
    float spin = glm::radians(next.degrees - pose.degrees) / kStepSeconds;
    glm::vec2 arm = closest - pose.position;
    // The velocity is the change to the next pose over one step, plus the spin's share at the arm.
    // Moving 0.05 along x gives 3 a second; spinning at 2 radians a second with arm (1, 0) adds
    // (0, 2).
    best.surfaceVelocity =
        (next.position - pose.position) / kStepSeconds + spin * glm::vec2(-arm.y, arm.x);
  }
}

// The search starts from `reach`, so with nothing closer the result has that distance and
// otherwise default fields; Clearance depends on this. An edge met again in a second cell changes
// nothing, because only a smaller distance replaces the best.
Contact Course::Nearest(glm::vec2 point, float reach, int step, unsigned broken) const {
  Contact best;
  best.distance = reach;
  int x0 = static_cast<int>(std::floor((point.x - reach) / kCellSize));
  int x1 = static_cast<int>(std::floor((point.x + reach) / kCellSize));
  int y0 = static_cast<int>(std::floor((point.y - reach) / kCellSize));
  int y1 = static_cast<int>(std::floor((point.y + reach) / kCellSize));
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      auto found = grid_.find(CellKey(x, y));
      if (found == grid_.end()) continue;
      for (int i : found->second) {
        const Solid& solid = solids_[static_cast<std::size_t>(i)];
        // Bit n of `broken` stands for wall n: the value 5 leaves out walls 0 and 2. Walls from
        // index 32 on have no bit and count as standing.
        if (solid.wall >= 0 && solid.wall < 32 && (broken >> solid.wall & 1u)) continue;
        glm::vec2 closest;
        float d = DistanceToSegment(point, solid.edge.a, solid.edge.b, &closest);
        if (d >= best.distance) continue;
        best.distance = d;
        best.closest = closest;
        best.surface = solid.surface;
        best.restitution = solid.restitution;
        best.wall = solid.wall;
        best.surfaceVelocity = glm::vec2(0);
      }
    }
  }
  NearestObstacle(point, step, best);
  return best;
}

// Both tests are needed: a point deep in a large finish shape may be farther than `radius` from
// its edges.
bool Course::InFinish(glm::vec2 point, float radius) const {
  for (const auto& shape : finishShapes_) {
    if (Inside(shape, point)) return true;
  }
  for (const Segment& s : finish_) {
    if (DistanceToSegment(point, s.a, s.b) < radius) return true;
  }
  return false;
}

unsigned Course::PickupsAt(glm::vec2 point, float radius) const {
  unsigned found = 0;
  for (std::size_t i = 0; i < pickups_.size() && i < 32; ++i) {
    if (glm::distance(point, pickups_[i]) < radius) found |= 1u << i;
  }
  return found;
}

float Course::Progress(glm::vec2 point) const {
  if (route_.size() < 2) return point.x;
  float bestDistance = 1e30f, progress = 0;
  for (std::size_t i = 1; i < route_.size(); ++i) {
    glm::vec2 nearest;
    float distance = DistanceToSegment(point, route_[i - 1], route_[i], &nearest);
    if (distance < bestDistance) {
      bestDistance = distance;
      // On the route (0, 0), (10, 0), (10, 5), the point (12, 3) is nearest to (10, 3), so its
      // progress is 10 + 3 = 13.
      progress = routeLength_[i - 1] + glm::distance(route_[i - 1], nearest);
    }
  }
  // Beyond the route's end the ball still counts as going on.
  glm::vec2 last = route_.back(), before = route_[route_.size() - 2];
  glm::vec2 outward = glm::normalize(last - before);
  float past = glm::dot(point - last, outward);
  // The extra counts only where the route's end is the nearest part of it. On that same route,
  // (11, 7) gets 15 + 2 = 17, while a point closer to an earlier stretch gets nothing added.
  if (past > 0 && glm::distance(point, last) <= bestDistance + 1e-3f) progress += past;
  return progress;
}

}  // namespace lab
