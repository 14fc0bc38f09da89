/*
 * Checks triangulation by measurement rather than by expected index lists, so a different but
 * equally valid split still passes. Each filled case hands its points and the returned indices to
 * one helper, which adds up the triangle areas and compares the sum with the area the shape should
 * have. Simple outlines get that area from the shoelace formula, while the case with holes works
 * it out by hand.
 */
#include "engine/graphics/triangulate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

float Area(std::span<const glm::vec2> ring) {
  float area = 0.0f;
  // Starting j at the last point closes the ring. The sum is negative for a clockwise ring, hence
  // the absolute value on return.
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    area += ring[j].x * ring[i].y - ring[i].x * ring[j].y;
  }
  return std::abs(area) * 0.5f;
}

// Every triangle turns the same way, and together they cover exactly the area.
void ExpectCovers(const std::vector<glm::vec2>& all, const std::vector<int>& tris, float area,
                  const char* name) {
  // Stops the helper here, since the loop below reads indices in threes.
  ASSERT_EQ(tris.size() % 3, 0u) << name;
  float sum = 0.0f;
  for (std::size_t t = 0; t < tris.size(); t += 3) {
    const glm::vec2 a = all[tris[t]], b = all[tris[t + 1]], c = all[tris[t + 2]];
    const float signedArea = 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    // Strictly positive, so a zero-area sliver from collinear or repeated points fails as well as
    // a clockwise triangle.
    EXPECT_GT(signedArea, 0.0f) << name << " triangle " << t / 3;
    sum += signedArea;
  }
  EXPECT_NEAR(sum, area, 1e-3f * std::max(1.0f, area)) << name;
}

TEST(Triangulate, FillsSimplePolygonsOfEitherWinding) {
  struct Case {
    const char* name;
    std::vector<glm::vec2> outline;
  };
  const Case cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
      {"concave L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
      {"comb",
       {{0, 0},
        {5, 0},
        {5, 3},
        {4, 3},
        {4, 1},
        {3, 1},
        {3, 3},
        {2, 3},
        {2, 1},
        {1, 1},
        {1, 3},
        {0, 3}}},
      {"collinear and repeated points", {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}}},
      // A corridor: an upper wall left to right, then a lower wall back, as pieces build it.
      {"corridor",
       {{-10, 6},
        {-4, 6},
        {0, 9},
        {4, 6},
        {10, 6},
        {10, -6},
        {3, -6},
        {0, -2},
        {-3, -6},
        {-10, -6}}},
  };
  for (const Case& c : cases) {
    const auto tris = Triangulate(c.outline);
    ExpectCovers(c.outline, tris, Area(c.outline), c.name);
  }
}

TEST(Triangulate, LeavesHolesEmpty) {
  const std::vector<glm::vec2> outline = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const std::vector<std::vector<glm::vec2>> holes = {
      {{2, 2}, {4, 2}, {4, 4}, {2, 4}},  // counter-clockwise
      {{6, 6}, {6, 8}, {8, 8}, {8, 6}},  // clockwise
  };
  // Indices count through the outline and then the holes in order: 0-3 outline, 4-7 first hole,
  // 8-11 second.
  std::vector<glm::vec2> all = outline;
  for (const auto& hole : holes) all.insert(all.end(), hole.begin(), hole.end());
  const auto tris = Triangulate(outline, holes);
  ExpectCovers(all, tris, 100.0f - 4.0f - 4.0f, "two holes");
}

TEST(Triangulate, GivesNothingForTooFewPoints) {
  const std::vector<glm::vec2> line = {{0, 0}, {1, 1}};
  EXPECT_TRUE(Triangulate(line).empty());
}

}  // namespace
}  // namespace engine
