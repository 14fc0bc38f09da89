#include "engine/graphics/triangulate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

struct Point {
  glm::vec2 p;
  int index;  // into the caller's points
};

float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<Point>& ring) {
  float area = 0.0f;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    area += ring[j].p.x * ring[i].p.y - ring[i].p.x * ring[j].p.y;
  }
  return area * 0.5f;
}

std::vector<Point> Ring(std::span<const glm::vec2> points, int firstIndex, bool counterClockwise) {
  std::vector<Point> ring;
  for (std::size_t i = 0; i < points.size(); ++i) {
    ring.push_back({points[i], firstIndex + static_cast<int>(i)});
  }
  if (ring.size() >= 3 && (SignedArea(ring) > 0.0f) != counterClockwise) {
    std::reverse(ring.begin(), ring.end());
  }
  return ring;
}

bool InTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 p) {
  // Counter-clockwise triangle; points on an edge count as inside, so nothing slips past.
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Joins a hole to the outer ring by a two-way cut from the hole's rightmost point to a
// point of the ring that it can see, so the result is one ring again.
void Bridge(std::vector<Point>& ring, const std::vector<Point>& hole) {
  const auto rightmost =
      std::max_element(hole.begin(), hole.end(), [](const Point& a, const Point& b) {
        return a.p.x < b.p.x || (a.p.x == b.p.x && a.p.y > b.p.y);
      });
  const glm::vec2 m = rightmost->p;

  // Nearest crossing of the ray from m towards +x with an edge of the ring.
  float bestX = std::numeric_limits<float>::infinity();
  std::size_t best = ring.size();
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const glm::vec2 a = ring[i].p, b = ring[(i + 1) % ring.size()].p;
    if ((a.y > m.y) == (b.y > m.y) && a.y != m.y && b.y != m.y) continue;
    if (a.y == b.y) {
      if (a.y != m.y) continue;
      const float x = std::min(a.x, b.x);
      if (x >= m.x && x < bestX) bestX = x, best = a.x < b.x ? i : (i + 1) % ring.size();
      continue;
    }
    const float x = a.x + (m.y - a.y) * (b.x - a.x) / (b.y - a.y);
    if (x < m.x || x >= bestX) continue;
    bestX = x;
    best = a.x > b.x ? i : (i + 1) % ring.size();  // the edge's end further right
  }
  if (best == ring.size()) return;  // the hole is not inside; leave it out

  // A ring point inside the triangle (m, crossing, candidate) would block the view;
  // take the one closest in angle to the ray instead.
  const glm::vec2 crossing(bestX, m.y);
  const glm::vec2 candidate = ring[best].p;
  float bestTan = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const glm::vec2 q = ring[i].p;
    if (i == best || q.x < m.x) continue;
    const bool upward = candidate.y >= m.y;
    const bool inside =
        upward ? InTriangle(m, crossing, candidate, q) : InTriangle(m, candidate, crossing, q);
    if (!inside || q == m) continue;
    const float tan = std::abs(q.y - m.y) / std::max(q.x - m.x, 1e-9f);
    if (tan < bestTan) bestTan = tan, best = i;
  }

  std::vector<Point> spliced;
  spliced.reserve(ring.size() + hole.size() + 2);
  spliced.insert(spliced.end(), ring.begin(), ring.begin() + static_cast<long>(best) + 1);
  const std::size_t start = static_cast<std::size_t>(rightmost - hole.begin());
  for (std::size_t k = 0; k <= hole.size(); ++k) spliced.push_back(hole[(start + k) % hole.size()]);
  spliced.push_back(ring[best]);
  spliced.insert(spliced.end(), ring.begin() + static_cast<long>(best) + 1, ring.end());
  ring = std::move(spliced);
}

bool IsEar(const std::vector<Point>& ring, const std::vector<int>& live, std::size_t k) {
  const std::size_t n = live.size();
  const glm::vec2 a = ring[live[(k + n - 1) % n]].p, b = ring[live[k]].p,
                  c = ring[live[(k + 1) % n]].p;
  if (Cross(a, b, c) <= 0.0f) return false;
  for (std::size_t j = 0; j < n; ++j) {
    if (j == k || j == (k + n - 1) % n || j == (k + 1) % n) continue;
    const glm::vec2 q = ring[live[j]].p;
    if (q == a || q == b || q == c) continue;  // bridge copies of the corners themselves
    if (InTriangle(a, b, c, q)) return false;
  }
  return true;
}

}  // namespace

std::vector<int> Triangulate(std::span<const glm::vec2> outline,
                             std::span<const std::vector<glm::vec2>> holes) {
  std::vector<int> triangles;
  if (outline.size() < 3) return triangles;
  std::vector<Point> ring = Ring(outline, 0, true);

  std::vector<std::vector<Point>> holeRings;
  int nextIndex = static_cast<int>(outline.size());
  for (const auto& hole : holes) {
    if (hole.size() >= 3) holeRings.push_back(Ring(hole, nextIndex, false));
    nextIndex += static_cast<int>(hole.size());
  }
  auto maxX = [](const std::vector<Point>& h) {
    float x = -std::numeric_limits<float>::infinity();
    for (const Point& p : h) x = std::max(x, p.p.x);
    return x;
  };
  std::sort(holeRings.begin(), holeRings.end(),
            [&](const auto& a, const auto& b) { return maxX(a) > maxX(b); });
  for (const auto& hole : holeRings) Bridge(ring, hole);

  std::vector<int> live(ring.size());
  for (std::size_t i = 0; i < live.size(); ++i) live[i] = static_cast<int>(i);
  triangles.reserve((ring.size() - 2) * 3);
  std::size_t k = 0, misses = 0;
  while (live.size() > 3) {
    const std::size_t n = live.size();
    const std::size_t prev = (k + n - 1) % n, next = (k + 1) % n;
    const float turn = Cross(ring[live[prev]].p, ring[live[k]].p, ring[live[next]].p);
    const bool flat = std::abs(turn) <= 1e-12f;
    // A flat corner adds no area, so it goes without a triangle. When a whole lap finds
    // no ear (rounding on a nearly degenerate ring) the corner goes anyway, so this ends.
    if (flat || IsEar(ring, live, k) || misses > n) {
      if (!flat) {
        triangles.insert(triangles.end(),
                         {ring[live[prev]].index, ring[live[k]].index, ring[live[next]].index});
      }
      live.erase(live.begin() + static_cast<long>(k));
      if (k >= live.size()) k = 0;
      misses = 0;
    } else {
      k = next;
      ++misses;
    }
  }
  const glm::vec2 a = ring[live[0]].p, b = ring[live[1]].p, c = ring[live[2]].p;
  if (std::abs(Cross(a, b, c)) > 1e-12f) {
    triangles.insert(triangles.end(),
                     {ring[live[0]].index, ring[live[1]].index, ring[live[2]].index});
  }
  return triangles;
}

}  // namespace engine
