/*
 * Sends one pooled obstacle across the arena per Reset. Reset draws the size, direction, offset
 * and turn, starts the path and puts the body on its first point. While it is active, Update shows
 * the marker as long as the shape is outside the arena. At the path's end InvertPath hides the
 * obstacle and tells the level, which may reuse it at once.
 */
#include "gameplay/arenas/survival_obstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/random.h"
#include "engine/scene/transform.h"
#include "gameplay/arenas/survival_level.h"

namespace {
constexpr float kQuarterTurn = 90;      // degrees
constexpr float kWarningInset = 0.75f;  // units inside the arena's edge
}  // namespace

void SurvivalObstacle::Awake() {
  // Reset overwrites speed, so it scales from this kept value; otherwise the multipliers of
  // successive spawns would compound.
  initialSpeed_ = speed;
  if (Line* line = path.Get()) {
    if (auto* mesh = line->Object().GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
  }
  if (engine::GameObject* marker = warning.Get()) marker->SetActive(false);
}

void SurvivalObstacle::Reset(float speedMultiplyer) {
  if (!Object().ActiveSelf()) Object().SetActive(true);
  // The draws keep this order: scale, direction, offsets, turn.
  float scale = engine::Random::Range(scaleMin, scaleMax);
  if (engine::GameObject* moving = shape.Get())
    moving->GetTransform().SetLocalScale(glm::vec2(scale, scale));
  // A starting speed of 4 with a multiplier of 1.5 gives 6, or -6 when the direction is flipped.
  speed = initialSpeed_ * speedMultiplyer;
  if (engine::Random::Value() <= 0.5f) speed = -speed;
  engine::Transform& transform = GetTransform();
  if (canHorizontalOffset || canVerticalOffset) {
    float x = canHorizontalOffset
                  ? engine::Random::Range(-kMaxHorizontalOffset, kMaxHorizontalOffset)
                  : 0.0f;
    float y =
        canVerticalOffset ? engine::Random::Range(-kMaxVerticalOffset, kMaxVerticalOffset) : 0.0f;
    transform.SetLocalPosition(glm::vec3(x, y, 0));
  }
  transform.SetLocalRotation(engine::Random::Value() > 0.5f ? kQuarterTurn : 0.0f);
  Begin();
  // This turns the path point into a world position, so it has to come after the offset and the
  // turn are set.
  PlaceAtPathStart();
  SnapToTarget();
}

// The body is put straight on the path's first point: a move there would sweep it
// across the arena, through the ball.
void SurvivalObstacle::PlaceAtPathStart() {
  Line* line = path.Get();
  if (!line || pathIndex_ < 0 || pathIndex_ >= line->PointsCount()) return;
  glm::vec2 start =
      line->GetTransform().TransformPoint(glm::vec2(line->GetPoint(pathIndex_).point));
  if (engine::GameObject* moving = shape.Get()) moving->GetTransform().SetPosition(start);
  if (engine::Rigidbody2D* body = shapeRB.Get()) body->SetPosition(start);
}

void SurvivalObstacle::Update() {
  engine::GameObject* marker = warning.Get();
  engine::GameObject* moving = shape.Get();
  if (!marker || !moving) return;
  glm::vec2 at = moving->GetTransform().Position();
  bool outside = std::fabs(at.x) > arenaHalfSize.x || std::fabs(at.y) > arenaHalfSize.y;
  if (marker->ActiveSelf() != outside) marker->SetActive(outside);
  if (!outside) return;
  glm::vec2 edge = arenaHalfSize - glm::vec2(kWarningInset);
  // With a half size of 11 by 6.8 the limits are 10.25 and 6.05, so a shape at (14, 3) puts the
  // marker at (10.25, 3).
  marker->GetTransform().SetPosition(glm::clamp(at, -edge, edge));
  marker->GetTransform().SetRotation(0);
}

void SurvivalObstacle::InvertPath(bool /*atEnd*/) {
  // Hide first: ObstacleDespawned may spawn straight away, and it skips obstacles that are still
  // active.
  Object().SetActive(false);
  if (auto* level = dynamic_cast<SurvivalLevel*>(LevelCommon::CurrentLevel()))
    level->ObstacleDespawned();
}
