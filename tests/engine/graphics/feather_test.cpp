#include "engine/graphics/feather.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

namespace engine {
namespace {

TEST(FeatherOutline, RingsOnlyTheOpenEdgesWithOutwardMitres) {
  // A unit square as two triangles, each with its own copies of the shared corners:
  // the diagonal is inside and must get no fringe.
  const std::vector<glm::vec3> split = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0},
                                        {0, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const std::vector<int> tris = {0, 1, 2, 3, 4, 5};
  FeatherOutline outline;
  BuildFeatherOutline(split, tris, outline);
  EXPECT_EQ(outline.rim.size(), 4u);
  EXPECT_EQ(outline.triangles.size(), 4u * 6u);
  for (const auto& rim : outline.rim) {
    const glm::vec2 corner(split[rim.vertex]);
    const glm::vec2 fromCentre = corner - glm::vec2(0.5f);
    // Out through the corner, long enough to keep one pixel from both edges.
    EXPECT_GT(glm::dot(rim.outward, fromCentre), 0.0f);
    EXPECT_NEAR(std::abs(rim.outward.x), 1.0f, 1e-5f);
    EXPECT_NEAR(std::abs(rim.outward.y), 1.0f, 1e-5f);
  }
}

TEST(FeatherOutline, SkipsDegenerateTrianglesAndBadIndices) {
  const std::vector<glm::vec3> points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  const std::vector<int> tris = {0, 1, 2, 0, 1, 7};
  FeatherOutline outline;
  BuildFeatherOutline(points, tris, outline);
  EXPECT_TRUE(outline.rim.empty());
  EXPECT_TRUE(outline.triangles.empty());
}

}  // namespace
}  // namespace engine
