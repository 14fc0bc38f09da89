// An obstacle of the survival arena: a shape that crosses the arena once along its
// path, then hides until the level sends it again. Each spawn gives it a new size,
// direction, speed, offset and quarter turn. Its path starts and ends outside the
// view; while the shape is outside the arena a marker on the arena's edge shows
// where it will come in.
#pragma once

#include "engine/scene/handle.h"
#include "gameplay/geometry/line_path_mover.h"

class SurvivalObstacle : public Obstacle {
 public:
  static constexpr float kMaxHorizontalOffset = 9;  // units
  static constexpr float kMaxVerticalOffset = 6;    // units

  // Editor data.
  float scaleMin = 2;
  float scaleMax = 4;
  bool canHorizontalOffset = false;
  bool canVerticalOffset = false;
  engine::Handle<engine::GameObject> warning;  // the marker on the arena's edge
  glm::vec2 arenaHalfSize{11, 6.8f};           // inside the walls at rest, units

  float initialSpeed() const { return initialSpeed_; }

  void Reset(float speedMultiplyer);

 protected:
  void Awake() override;
  // Each spawn starts the path itself; a first activation must not start it again.
  void Start() override {}
  void Update() override;
  void InvertPath(bool atEnd) override;

 private:
  void PlaceAtPathStart();

  float initialSpeed_ = 0;
};
