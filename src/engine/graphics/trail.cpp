/*
 * Records where a moving point has been and builds a ribbon mesh through those places. Update
 * drops expired points, adds a new one after enough movement and stores the head and the time;
 * Build reads that state and appends to the caller's vertex and index lists. Points are kept
 * oldest first, while Build walks them from the head backwards. Width and colour follow a point's
 * age.
 */
#include "engine/graphics/trail.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

Trail::Trail(TrailSettings settings) : settings_(settings) {
  points_.reserve(static_cast<std::size_t>(std::max(settings_.maxPoints, 2)));
}

// A negative time switches the trail off: the points go at once, and Update adds none while it
// lasts.
void Trail::SetTime(float seconds) {
  settings_.time = seconds;
  if (seconds < 0.0f) Clear();
}

void Trail::SetWidths(float start, float end) {
  settings_.startWidth = start;
  settings_.endWidth = end;
}

void Trail::SetColors(const Color& start, const Color& end) {
  settings_.startColor = start;
  settings_.endColor = end;
}

void Trail::Clear() {
  points_.clear();
  hasHead_ = false;
}

void Trail::Update(glm::vec2 head, float now) {
  now_ = now;
  if (settings_.time < 0.0f) {
    Clear();
    return;
  }
  // Points are added in time order, so the expired ones sit at the front and the search can stop
  // at the first live one.
  const auto expired = std::find_if(points_.begin(), points_.end(),
                                    [&](const Point& p) { return now - p.born <= settings_.time; });
  points_.erase(points_.begin(), expired);
  const bool moved = points_.empty() ||
                     glm::distance(points_.back().position, head) >= settings_.minVertexDistance;
  if (moved) {
    if (static_cast<int>(points_.size()) >= settings_.maxPoints) points_.erase(points_.begin());
    points_.push_back({head, now});
  }
  // The head follows every update, even when no point was added, so the ribbon reaches the present
  // position.
  head_ = head;
  hasHead_ = true;
}

float Trail::Age01(float born) const {
  // Avoids dividing by zero; everything then has the end width and colour. Otherwise, with time 2,
  // a point born 1 second ago gives 0.5.
  if (settings_.time <= 0.0f) return 1.0f;
  return glm::clamp((now_ - born) / settings_.time, 0.0f, 1.0f);
}

void Trail::Build(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices) const {
  if (!hasHead_ || points_.empty()) return;
  // The head first, then the kept points from newest to oldest.
  const int count = static_cast<int>(points_.size()) + 1;
  // Index 1 is the newest kept point, at the back of the vector; with three points, index 3 is the
  // oldest.
  auto position = [&](int i) { return i == 0 ? head_ : points_[points_.size() - i].position; };
  auto born = [&](int i) { return i == 0 ? now_ : points_[points_.size() - i].born; };
  if (count < 2 || glm::distance(position(0), position(count - 1)) <= 0.0f) return;

  // The lists may already hold other shapes, so indices start from here.
  const auto base = static_cast<std::uint32_t>(vertices.size());
  glm::vec2 lastNormal(0.0f, 1.0f);
  for (int i = 0; i < count; ++i) {
    // The direction comes from both neighbours, which smooths corners; at the ends the clamped
    // index leaves just one side.
    const glm::vec2 before = position(std::max(i - 1, 0));
    const glm::vec2 after = position(std::min(i + 1, count - 1));
    const glm::vec2 along = before - after;
    // Repeated points keep the previous direction rather than turning at random.
    const glm::vec2 normal =
        glm::length(along) > 1e-6f ? glm::normalize(glm::vec2(-along.y, along.x)) : lastNormal;
    lastNormal = normal;
    const float t = Age01(born(i));
    const float half = 0.5f * glm::mix(settings_.startWidth, settings_.endWidth, t);
    Color color = glm::mix(settings_.startColor, settings_.endColor, t);
    const std::uint32_t solid = PackColor(color);
    color.a = 0.0f;
    const std::uint32_t faded = PackColor(color);
    const glm::vec2 p = position(i);
    const float u = static_cast<float>(i) / static_cast<float>(count - 1);
    // Four vertices across: faded, solid, solid, faded. Each faded one shares its solid partner's
    // position and differs by its extrude vector, which gives the soft edge its width.
    vertices.push_back({p + normal * half, {u, 1.0f}, faded, normal});
    vertices.push_back({p + normal * half, {u, 1.0f}, solid, glm::vec2(0.0f)});
    vertices.push_back({p - normal * half, {u, 0.0f}, solid, glm::vec2(0.0f)});
    vertices.push_back({p - normal * half, {u, 0.0f}, faded, -normal});
  }
  for (int i = 0; i + 1 < count; ++i) {
    const std::uint32_t a = base + static_cast<std::uint32_t>(i) * 4, b = a + 4;
    // Three bands join neighbouring sections: fringe, body, fringe. From base 0, the body band is
    // 1, 2, 6 and 1, 6, 5.
    for (std::uint32_t band = 0; band < 3; ++band) {
      indices.insert(indices.end(),
                     {a + band, a + band + 1, b + band + 1, a + band, b + band + 1, b + band});
    }
  }
  // Both ends get a fringe too, pushed out along the trail, so a blunt end is smooth.
  auto cap = [&](int end, int step) {
    // Along the trail from the first point that lies elsewhere (the head often sits on
    // the newest kept point).
    glm::vec2 out(0.0f);
    for (int i = end + step; i >= 0 && i < count && glm::length(out) <= 1e-6f; i += step) {
      out = position(end) - position(i);
    }
    if (glm::length(out) <= 1e-6f) return;
    const glm::vec2 along = glm::normalize(out);
    const std::uint32_t first = base + static_cast<std::uint32_t>(end) * 4;
    // Copied, not referenced, because push_back may move the vertices.
    const Vertex outerLeft = vertices[first];
    const Vertex outerRight = vertices[first + 3];
    const auto corner = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back(
        {outerLeft.position, outerLeft.uv, outerLeft.color, along + outerLeft.extrude});
    vertices.push_back(
        {outerRight.position, outerRight.uv, outerRight.color, along + outerRight.extrude});
    // Two triangles extend the solid edge outward, and one at each side closes the corner to the
    // side fringe.
    indices.insert(indices.end(), {first + 1, first + 2, corner + 1, first + 1, corner + 1, corner,
                                   first, first + 1, corner, first + 2, first + 3, corner + 1});
  };
  cap(0, 1);
  cap(count - 1, -1);
}

}  // namespace engine
