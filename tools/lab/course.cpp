#include "tools/lab/course.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/polygon_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "gameplay/level/level_common.h"
#include "gameplay/track/level_base.h"
#include "gameplay/track/level_piece.h"

namespace lab {
namespace {

constexpr float kCellSize = 2;      // world units of the segment grid
constexpr int kCircleCorners = 16;  // a round collider read as a polygon

// Every closed outline of a collider, in world space.
std::vector<std::vector<glm::vec2>> Outlines(engine::Collider& collider) {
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
      float angle = 2 * 3.14159265f * static_cast<float>(i) / kCircleCorners;
      ring.push_back(circle->Radius() * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    local.push_back(ring);
  }
  engine::Transform& transform = collider.GetTransform();
  for (auto& path : local) {
    for (auto& point : path) point = transform.TransformPoint(point + offset);
  }
  return local;
}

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

}  // namespace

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
  for (engine::Collider* collider : level.Object().GetComponentsInChildren<engine::Collider>()) {
    if (!collider->IsActiveAndEnabled()) continue;
    int layer = collider->Object().Layer();
    if (layer == pickup) {
      course.pickups_.push_back(glm::vec2(collider->GetTransform().Position()));
      continue;
    }
    bool solid = !collider->IsTrigger() && (layer == wall || layer == bouncy || layer == smashy);
    if (!solid && layer != finish) continue;
    for (auto& path : Outlines(*collider)) {
      if (path.size() < 2) continue;
      for (std::size_t i = 0; i < path.size(); ++i) {
        Segment edge{path[i], path[(i + 1) % path.size()]};
        if (solid) {
          course.AddSolid(edge);
        } else {
          course.finish_.push_back(edge);
        }
      }
      if (!solid) course.finishShapes_.push_back(path);
    }
  }
  if (auto* track = dynamic_cast<LevelBase*>(&level)) {
    for (int slot = 0; slot < LevelBase::kLiveSlots; ++slot) {
      LevelPiece* piece = track->LivePiece(slot);
      if (!piece) continue;
      for (auto& point : piece->piecePoints) {
        if (point) course.route_.push_back(glm::vec2(point.Get()->GetTransform().Position()));
      }
    }
  }
  float total = 0;
  for (std::size_t i = 0; i < course.route_.size(); ++i) {
    if (i > 0) total += glm::distance(course.route_[i - 1], course.route_[i]);
    course.routeLength_.push_back(total);
  }
  course.Index();
  return course;
}

void Course::AddSolid(Segment segment) { solids_.push_back(segment); }

long long Course::CellKey(int x, int y) const {
  return (static_cast<long long>(x) << 32) ^ static_cast<long long>(static_cast<unsigned>(y));
}

void Course::Index() {
  for (int i = 0; i < static_cast<int>(solids_.size()); ++i) {
    const Segment& s = solids_[static_cast<std::size_t>(i)];
    int x0 = static_cast<int>(std::floor(std::min(s.a.x, s.b.x) / kCellSize));
    int x1 = static_cast<int>(std::floor(std::max(s.a.x, s.b.x) / kCellSize));
    int y0 = static_cast<int>(std::floor(std::min(s.a.y, s.b.y) / kCellSize));
    int y1 = static_cast<int>(std::floor(std::max(s.a.y, s.b.y) / kCellSize));
    for (int x = x0; x <= x1; ++x) {
      for (int y = y0; y <= y1; ++y) grid_[CellKey(x, y)].push_back(i);
    }
  }
}

float Course::Clearance(glm::vec2 point, float reach) const {
  float best = reach;
  int x0 = static_cast<int>(std::floor((point.x - reach) / kCellSize));
  int x1 = static_cast<int>(std::floor((point.x + reach) / kCellSize));
  int y0 = static_cast<int>(std::floor((point.y - reach) / kCellSize));
  int y1 = static_cast<int>(std::floor((point.y + reach) / kCellSize));
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      auto found = grid_.find(CellKey(x, y));
      if (found == grid_.end()) continue;
      for (int i : found->second) {
        const Segment& s = solids_[static_cast<std::size_t>(i)];
        best = std::min(best, DistanceToSegment(point, s.a, s.b));
      }
    }
  }
  return best;
}

bool Course::InFinish(glm::vec2 point, float radius) const {
  for (const auto& shape : finishShapes_) {
    if (Inside(shape, point)) return true;
  }
  for (const Segment& s : finish_) {
    if (DistanceToSegment(point, s.a, s.b) < radius) return true;
  }
  return false;
}

float Course::Progress(glm::vec2 point) const {
  if (route_.size() < 2) return point.x;
  float bestDistance = 1e30f, progress = 0;
  for (std::size_t i = 1; i < route_.size(); ++i) {
    glm::vec2 nearest;
    float distance = DistanceToSegment(point, route_[i - 1], route_[i], &nearest);
    if (distance < bestDistance) {
      bestDistance = distance;
      progress = routeLength_[i - 1] + glm::distance(route_[i - 1], nearest);
    }
  }
  // Beyond the route's end the ball still counts as going on.
  glm::vec2 last = route_.back(), before = route_[route_.size() - 2];
  glm::vec2 outward = glm::normalize(last - before);
  float past = glm::dot(point - last, outward);
  if (past > 0 && glm::distance(point, last) <= bestDistance + 1e-3f) progress += past;
  return progress;
}

}  // namespace lab
