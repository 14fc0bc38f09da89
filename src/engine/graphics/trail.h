// A trail: the recent path of a moving point, drawn as a ribbon that narrows and
// fades toward its tail. Points age out after Time() seconds; a negative time
// forgets every point at once (used to jump without leaving a streak).
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

#include "engine/graphics/color.h"
#include "engine/graphics/vertex.h"

namespace engine {

struct TrailSettings {
  float time = 0.3f;        // seconds a point lives
  float startWidth = 1.0f;  // at the head, world units
  float endWidth = 0.0f;    // at the tail
  Color startColor = kWhite;
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float minVertexDistance = 0.1f;  // world units between kept points
  int maxPoints = 256;
};

class Trail {
 public:
  explicit Trail(TrailSettings settings = {});

  float Time() const { return settings_.time; }
  void SetTime(float seconds);
  void SetWidths(float start, float end);
  void SetColors(const Color& start, const Color& end);
  const TrailSettings& Settings() const { return settings_; }

  // Moves the head to `head` at the clock reading `now` (seconds), keeps a point when
  // the head has moved far enough, and lets old points go.
  void Update(glm::vec2 head, float now);
  void Clear();
  // Kept points, the head not counted.
  int PointCount() const { return static_cast<int>(points_.size()); }

  // Appends the ribbon, its sides feathered, in world units. Its u runs from 0 at the
  // head to 1 at the tail, its v across from 0 to 1.
  void Build(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) const;

 private:
  struct Point {
    glm::vec2 position;
    float born;
  };
  float Age01(float born) const;

  TrailSettings settings_;
  std::vector<Point> points_;  // oldest first
  glm::vec2 head_{0.0f};
  float now_ = 0.0f;
  bool hasHead_ = false;
};

}  // namespace engine
