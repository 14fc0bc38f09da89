#include "engine/physics/polygon_decomposition.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

using glm::vec2;

// Points closer than this are one point: drawn lines repeat their closing point and
// fold onto themselves where they have no direction.
constexpr float kWeldDistance = 1e-5f;
// Twice the area below which a triangle is a sliver that covers nothing.
constexpr float kSliverArea = 1e-9f;
// A merged piece may bend inward by this much (cross product) and still count as convex.
constexpr float kConvexTolerance = 1e-7f;

float Cross(vec2 o, vec2 a, vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool SamePoint(vec2 a, vec2 b) {
  vec2 d = a - b;
  return glm::dot(d, d) < kWeldDistance * kWeldDistance;
}

float TwiceSignedArea(const std::vector<vec2>& points, const std::vector<int>& ring) {
  float sum = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    vec2 a = points[ring[i]], b = points[ring[(i + 1) % ring.size()]];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

// The ring of indexes into `points` without repeated neighbours (the closing point too).
std::vector<int> CleanRing(std::span<const vec2> points, int first, int count) {
  std::vector<int> ring;
  for (int i = first; i < first + count; ++i) {
    if (!ring.empty() && SamePoint(points[ring.back()], points[i])) continue;
    ring.push_back(i);
  }
  while (ring.size() > 1 && SamePoint(points[ring.front()], points[ring.back()])) ring.pop_back();
  return ring;
}

bool Contains(const std::vector<vec2>& points, const std::vector<int>& ring, vec2 p) {
  bool inside = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    vec2 a = points[ring[i]], b = points[ring[j]];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

bool InTriangle(vec2 a, vec2 b, vec2 c, vec2 p) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping over a counter-clockwise ring. Rings may visit a point twice (the
// bridges to holes), so points that sit on an ear's corners never block it.
class EarClipper {
 public:
  EarClipper(const std::vector<vec2>& points, std::vector<int> ring)
      : points_(points), ring_(std::move(ring)) {
    std::size_t n = ring_.size();
    prev_.resize(n);
    next_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      prev_[i] = static_cast<int>((i + n - 1) % n);
      next_[i] = static_cast<int>((i + 1) % n);
    }
  }

  void Clip(std::vector<std::array<int, 3>>& out) {
    int remaining = static_cast<int>(ring_.size());
    int at = 0, misses = 0;
    while (remaining > 3) {
      if (IsEar(at)) {
        Emit(at, out);
        at = Remove(at);
        --remaining;
        misses = 0;
        continue;
      }
      at = next_[at];
      if (++misses < remaining) continue;
      // No clean ear (a self-touching outline): cut the best corner left and go on.
      at = BestCorner(at);
      Emit(at, out);
      at = Remove(at);
      --remaining;
      misses = 0;
    }
    if (remaining == 3) Emit(at, out);
  }

 private:
  vec2 P(int slot) const { return points_[ring_[slot]]; }
  float Turn(int slot) const { return Cross(P(prev_[slot]), P(slot), P(next_[slot])); }

  bool IsEar(int slot) const {
    if (Turn(slot) <= kSliverArea) return false;
    vec2 a = P(prev_[slot]), b = P(slot), c = P(next_[slot]);
    for (int other = next_[next_[slot]]; other != prev_[slot]; other = next_[other]) {
      vec2 p = P(other);
      if (SamePoint(p, a) || SamePoint(p, b) || SamePoint(p, c)) continue;
      if (InTriangle(a, b, c, p)) return false;
    }
    return true;
  }

  // A sliver first (it costs nothing), else the sharpest convex corner.
  int BestCorner(int start) const {
    int best = start;
    float bestTurn = -1e30f;
    int slot = start;
    do {
      float turn = Turn(slot);
      if (std::fabs(turn) <= kSliverArea) return slot;
      if (turn > bestTurn) {
        bestTurn = turn;
        best = slot;
      }
      slot = next_[slot];
    } while (slot != start);
    return best;
  }

  void Emit(int slot, std::vector<std::array<int, 3>>& out) const {
    if (Turn(slot) <= kSliverArea) return;
    out.push_back({ring_[prev_[slot]], ring_[slot], ring_[next_[slot]]});
  }

  int Remove(int slot) {
    int before = prev_[slot], after = next_[slot];
    next_[before] = after;
    prev_[after] = before;
    return after;
  }

  const std::vector<vec2>& points_;
  std::vector<int> ring_;
  std::vector<int> prev_, next_;
};

// Whether `p` lies inside the corner of a counter-clockwise ring at slot `k`.
bool OpensToward(const std::vector<vec2>& points, const std::vector<int>& ring, std::size_t k,
                 vec2 p) {
  vec2 before = points[ring[(k + ring.size() - 1) % ring.size()]];
  vec2 at = points[ring[k]];
  vec2 after = points[ring[(k + 1) % ring.size()]];
  bool leftOfIncoming = Cross(before, at, p) >= 0;
  bool leftOfOutgoing = Cross(at, after, p) >= 0;
  return Cross(before, at, after) > 0 ? leftOfIncoming && leftOfOutgoing
                                      : leftOfIncoming || leftOfOutgoing;
}

// Joins a clockwise hole into a counter-clockwise outer ring by a bridge from the
// hole's rightmost point to a point of the ring that it can see.
void BridgeHole(const std::vector<vec2>& points, std::vector<int>& ring,
                const std::vector<int>& hole) {
  std::size_t m = 0;
  for (std::size_t i = 1; i < hole.size(); ++i) {
    if (points[hole[i]].x > points[hole[m]].x) m = i;
  }
  vec2 mp = points[hole[m]];
  float nearestX = 1e30f;
  int seen = -1;  // slot in `ring`
  for (std::size_t k = 0; k < ring.size(); ++k) {
    vec2 a = points[ring[k]], b = points[ring[(k + 1) % ring.size()]];
    bool spans = (a.y <= mp.y && mp.y <= b.y) || (b.y <= mp.y && mp.y <= a.y);
    if (!spans || a.y == b.y) continue;
    float x = a.x + (mp.y - a.y) * (b.x - a.x) / (b.y - a.y);
    if (x < mp.x || x >= nearestX) continue;
    nearestX = x;
    seen = static_cast<int>(a.x > b.x ? k : (k + 1) % ring.size());
  }
  if (seen < 0) return;  // not inside after all: leave the hole out
  vec2 hit{nearestX, mp.y};
  vec2 candidate = points[ring[seen]];
  // A corner inside the triangle (hole point, hit, candidate) would hide the
  // candidate: take the one closest in angle to the ray instead.
  float bestTan = 1e30f;
  for (std::size_t k = 0; k < ring.size(); ++k) {
    vec2 p = points[ring[k]];
    if (p.x < mp.x || SamePoint(p, candidate)) continue;
    bool inside =
        candidate.y > mp.y ? InTriangle(mp, hit, candidate, p) : InTriangle(mp, candidate, hit, p);
    if (!inside) continue;
    float tan = std::fabs(p.y - mp.y) / std::max(p.x - mp.x, 1e-12f);
    if (tan < bestTan) {
      bestTan = tan;
      seen = static_cast<int>(k);
    }
  }
  // A point that earlier bridges visit more than once: bridge from the visit whose
  // corner opens toward the hole, or the bridges would cross.
  vec2 target = points[ring[seen]];
  for (std::size_t k = 0; k < ring.size(); ++k) {
    if (!SamePoint(points[ring[k]], target)) continue;
    if (OpensToward(points, ring, k, mp)) {
      seen = static_cast<int>(k);
      break;
    }
  }
  std::vector<int> joined(ring.begin(), ring.begin() + seen + 1);
  for (std::size_t i = 0; i <= hole.size(); ++i) joined.push_back(hole[(m + i) % hole.size()]);
  joined.push_back(ring[seen]);
  joined.insert(joined.end(), ring.begin() + seen + 1, ring.end());
  ring = std::move(joined);
}

bool IsConvex(const std::vector<vec2>& points, const std::vector<int>& poly) {
  std::size_t n = poly.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (Cross(points[poly[i]], points[poly[(i + 1) % n]], points[poly[(i + 2) % n]]) <
        -kConvexTolerance) {
      return false;
    }
  }
  return true;
}

// Joins `b` into `a` across their shared edge when the result stays convex and small.
bool TryMerge(const std::vector<vec2>& points, std::vector<int>& a, const std::vector<int>& b,
              std::size_t maxCorners) {
  if (a.size() + b.size() - 2 > maxCorners) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    int from = a[i], to = a[(i + 1) % a.size()];
    for (std::size_t j = 0; j < b.size(); ++j) {
      if (b[j] != to || b[(j + 1) % b.size()] != from) continue;
      // a from `to` round to `from`, then b's corners between `from` and `to`.
      std::vector<int> merged;
      for (std::size_t k = 0; k < a.size(); ++k) merged.push_back(a[(i + 1 + k) % a.size()]);
      for (std::size_t k = 2; k < b.size(); ++k) merged.push_back(b[(j + k) % b.size()]);
      if (!IsConvex(points, merged)) return false;
      a = std::move(merged);
      return true;
    }
  }
  return false;
}

void MergeIntoConvex(const std::vector<vec2>& points, std::vector<std::vector<int>>& polys,
                     std::size_t maxCorners) {
  bool merged = true;
  while (merged) {
    merged = false;
    for (std::size_t i = 0; i < polys.size(); ++i) {
      for (std::size_t j = i + 1; j < polys.size();) {
        if (TryMerge(points, polys[i], polys[j], maxCorners)) {
          polys.erase(polys.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        } else {
          ++j;
        }
      }
    }
  }
}

}  // namespace

std::vector<int> TriangulatePolygon(std::span<const vec2> outline) {
  std::vector<vec2> points(outline.begin(), outline.end());
  std::vector<int> ring = CleanRing(outline, 0, static_cast<int>(outline.size()));
  std::vector<int> indexes;
  if (ring.size() < 3) return indexes;
  if (TwiceSignedArea(points, ring) < 0) std::reverse(ring.begin(), ring.end());
  std::vector<std::array<int, 3>> triangles;
  EarClipper(points, std::move(ring)).Clip(triangles);
  for (auto& t : triangles) indexes.insert(indexes.end(), t.begin(), t.end());
  return indexes;
}

std::vector<std::vector<vec2>> DecomposeIntoConvex(std::span<const std::vector<vec2>> paths,
                                                   int maxCorners) {
  std::vector<vec2> points;
  std::vector<std::vector<int>> rings;
  for (const auto& path : paths) {
    int first = static_cast<int>(points.size());
    points.insert(points.end(), path.begin(), path.end());
    std::vector<int> ring = CleanRing(points, first, static_cast<int>(path.size()));
    if (ring.size() >= 3 && std::fabs(TwiceSignedArea(points, ring)) > kSliverArea) {
      rings.push_back(std::move(ring));
    }
  }
  // Depth = how many other paths enclose a path: even is solid, odd is a hole.
  std::vector<int> depth(rings.size(), 0);
  std::vector<int> parent(rings.size(), -1);
  for (std::size_t i = 0; i < rings.size(); ++i) {
    for (std::size_t j = 0; j < rings.size(); ++j) {
      if (i == j || !Contains(points, rings[j], points[rings[i][0]])) continue;
      ++depth[i];
    }
  }
  for (std::size_t i = 0; i < rings.size(); ++i) {
    for (std::size_t j = 0; j < rings.size(); ++j) {
      if (i != j && depth[j] == depth[i] - 1 && Contains(points, rings[j], points[rings[i][0]])) {
        parent[i] = static_cast<int>(j);
      }
    }
  }
  std::vector<std::vector<vec2>> pieces;
  for (std::size_t outer = 0; outer < rings.size(); ++outer) {
    if (depth[outer] % 2 != 0) continue;
    std::vector<int> ring = rings[outer];
    if (TwiceSignedArea(points, ring) < 0) std::reverse(ring.begin(), ring.end());
    std::vector<std::vector<int>> holes;
    for (std::size_t h = 0; h < rings.size(); ++h) {
      if (parent[h] != static_cast<int>(outer) || depth[h] % 2 == 0) continue;
      holes.push_back(rings[h]);
      if (TwiceSignedArea(points, holes.back()) > 0) {
        std::reverse(holes.back().begin(), holes.back().end());
      }
    }
    // Rightmost holes first, so that later bridges cannot cross earlier ones.
    auto rightmost = [&](const std::vector<int>& r) {
      float x = -1e30f;
      for (int i : r) x = std::max(x, points[i].x);
      return x;
    };
    std::sort(holes.begin(), holes.end(),
              [&](const auto& a, const auto& b) { return rightmost(a) > rightmost(b); });
    for (const auto& hole : holes) BridgeHole(points, ring, hole);

    std::vector<std::array<int, 3>> triangles;
    EarClipper(points, std::move(ring)).Clip(triangles);
    std::vector<std::vector<int>> polys;
    for (auto& t : triangles) polys.push_back({t[0], t[1], t[2]});
    MergeIntoConvex(points, polys, static_cast<std::size_t>(std::max(3, maxCorners)));
    for (auto& poly : polys) {
      std::vector<vec2>& piece = pieces.emplace_back();
      for (int i : poly) piece.push_back(points[i]);
    }
  }
  return pieces;
}

}  // namespace engine
