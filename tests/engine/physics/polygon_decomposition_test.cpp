// Cutting outlines into convex pieces: every case must be covered exactly once,
// by convex pieces small enough for the physics.
#include "engine/physics/polygon_decomposition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Paths = std::vector<std::vector<glm::vec2>>;

// Twice the signed area of the triangle o, a, b: positive when the path turns left at a, negative
// when it turns right, zero on a line. For (0,0), (1,0), (0,1) it gives 1.
float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, with the modulo closing the outline. Counter-clockwise corners give a positive
// area and clockwise ones a negative: each side of kSquare adds 8, and 32 / 2 is 16.
float Area(const std::vector<glm::vec2>& p) {
  float sum = 0;
  for (std::size_t i = 0; i < p.size(); ++i) sum += Cross({0, 0}, p[i], p[(i + 1) % p.size()]);
  return sum / 2;
}

// Casts a ray towards +x and flips the answer at each edge it crosses. Winding does not matter.
bool Inside(const std::vector<glm::vec2>& poly, glm::vec2 p) {
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    glm::vec2 a = poly[i], b = poly[j];
    // The first test skips horizontal edges, so the division by b.y - a.y never meets zero. A
    // corner level with p counts as not above it, so two edges meeting there are not both counted
    // when the outline passes through.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

// Inside an odd number of paths is solid.
bool Solid(const Paths& paths, glm::vec2 p) {
  int count = 0;
  for (auto& path : paths) count += Inside(path, p);
  return count % 2 == 1;
}

// The closing point is not repeated. The polygon's area is corners / 2 * radius² * sin(2π /
// corners), which the expected areas below use.
std::vector<glm::vec2> Circle(glm::vec2 centre, float radius, int corners, bool clockwise) {
  std::vector<glm::vec2> points;
  for (int i = 0; i < corners; ++i) {
    float a = 6.2831853f * i / corners * (clockwise ? -1.0f : 1.0f);
    points.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
  }
  return points;
}

// The area is that of the solid part, with holes already taken off.
struct CutCase {
  std::string name;
  Paths paths;
  float area;
};

class Decomposition : public ::testing::TestWithParam<CutCase> {};

TEST_P(Decomposition, CoversTheShapeOnceWithConvexPiecesOfAtMostEightCorners) {
  const CutCase& c = GetParam();
  auto pieces = engine::DecomposeIntoConvex(c.paths, 8);
  float area = 0;
  for (auto& piece : pieces) {
    ASSERT_GE(piece.size(), 3u);
    ASSERT_LE(piece.size(), 8u);
    for (std::size_t i = 0; i < piece.size(); ++i) {
      // Three corners in a row must not turn right. The small tolerance allows corners on one line
      // and float rounding.
      EXPECT_GE(Cross(piece[i], piece[(i + 1) % piece.size()], piece[(i + 2) % piece.size()]),
                -1e-5f)
          << c.name << ": a piece bends inward";
    }
    // The area is signed, so a clockwise piece would lower the sum instead of hiding in it.
    area += Area(piece);
  }
  // The tolerance grows with the shape: 0.016 for an area of 16, and never below 0.001.
  EXPECT_NEAR(area, c.area, 1e-3f * std::max(1.0f, c.area)) << c.name;
  // Sample a grid: solid points lie in exactly one piece, empty ones in none.
  for (float x = -5.03f; x < 5; x += 0.17f) {
    // The uneven starts and steps keep samples off whole numbers within the grid, where an edge
    // such as kSquare's x = 2 would make Inside ambiguous.
    for (float y = -5.07f; y < 5; y += 0.19f) {
      int covering = 0;
      for (auto& piece : pieces) covering += Inside(piece, {x, y});
      // A count of 2 shows an overlap and 0 on solid ground a gap. The area sum alone could miss
      // the two when they cancel out.
      EXPECT_EQ(covering, Solid(c.paths, {x, y}) ? 1 : 0) << c.name << " at " << x << "," << y;
    }
  }
}

const std::vector<glm::vec2> kSquare{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};

// Paths come in mixed winding and order, since nesting alone decides what is solid. The comb is an
// 8 by 1 bar with four 1 by 3 teeth, so 20; the island case is a ring plus the whole of kSquare
// inside its hole.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Decomposition,
    ::testing::Values(
        CutCase{"square", {kSquare}, 16},
        CutCase{"clockwise L", {{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}}}, 5},
        CutCase{"comb",
                {{{-4, -1},
                  {4, -1},
                  {4, 3},
                  {3, 3},
                  {3, 0},
                  {2, 0},
                  {2, 3},
                  {1, 3},
                  {1, 0},
                  {0, 0},
                  {0, 3},
                  {-1, 3},
                  {-1, 0},
                  {-2, 0},
                  {-2, 3},
                  {-3, 3},
                  {-3, 0},
                  {-4, 0}}},
                8 + 4 * 3},
        CutCase{"closing point and repeats",
                {{{-2, -2}, {2, -2}, {2, -2}, {2, 2}, {-2, 2}, {-2, -2}}},
                16},
        CutCase{"square with a hole", {kSquare, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}, 12},
        CutCase{"hole first, two holes",
                {{{-1.5f, -1}, {-0.5f, -1}, {-0.5f, 1}, {-1.5f, 1}},
                 kSquare,
                 Circle({1, 0}, 0.7f, 10, true)},
                16 - 2 - 0.7f * 0.7f * 10 * std::sin(6.2831853f / 10) / 2},
        CutCase{"ring of a looping wall",
                {Circle({0, 0}, 4, 24, false), Circle({0, 0}, 3, 24, false)},
                (16 - 9) * 12 * std::sin(6.2831853f / 24)},
        CutCase{"island in a hole",
                {Circle({0, 0}, 4.5f, 16, false), Circle({0, 0}, 3, 16, false), kSquare},
                (4.5f * 4.5f - 9) * 8 * std::sin(6.2831853f / 16) + 16}));

// Drawn walls can fold over themselves at sharp turns; cutting must still end and
// give only convex pieces.
TEST(ConvexCutting, SurvivesOutlinesThatCrossOrCollapse) {
  std::vector<Paths> inputs{
      {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}},                         // a bow tie
      {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}},                         // all on one line
      {{{1, 1}, {1, 1}, {1, 1}}},                                 // one point
      {{{0, 0}, {4, 0}, {4, 1}, {-3, 0.5f}, {5, 0.2f}, {0, 1}}},  // a folded strip
      {{{0, 0}, {1, 1}}},
      {}};
  for (const Paths& paths : inputs) {
    // No area is compared, and an input that yields no pieces passes as well, so collapsed
    // outlines may give nothing.
    for (auto& piece : engine::DecomposeIntoConvex(paths, 8)) {
      ASSERT_LE(piece.size(), 8u);
      for (std::size_t i = 0; i < piece.size(); ++i) {
        EXPECT_GE(Cross(piece[i], piece[(i + 1) % piece.size()], piece[(i + 2) % piece.size()]),
                  -1e-5f);
      }
    }
  }
}

// The outline is a U: a 6 by 4 block with a 2 by 3 notch cut from its top, leaving 18.
TEST(Triangulation, CoversAnOutlineWithTrianglesOfItsOwnPoints) {
  std::vector<glm::vec2> outline{{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 1}, {2, 1}, {2, 4}, {0, 4}};
  std::vector<int> indexes = engine::TriangulatePolygon(outline);
  // A simple outline of n corners splits into n - 2 triangles, here 6 with 18 indexes. It is an
  // ASSERT because the loop below reads the indexes in threes.
  ASSERT_EQ(indexes.size(), 3u * (outline.size() - 2));
  float area = 0;
  for (std::size_t i = 0; i < indexes.size(); i += 3) {
    float twice = Cross(outline[indexes[i]], outline[indexes[i + 1]], outline[indexes[i + 2]]);
    // Strictly positive, so flat triangles and clockwise ones both fail.
    EXPECT_GT(twice, 0);
    area += twice / 2;
  }
  EXPECT_NEAR(area, 24 - 6, 1e-4f);
  EXPECT_TRUE(engine::TriangulatePolygon(std::vector<glm::vec2>{{0, 0}, {1, 1}}).empty());
}

}  // namespace
