#include "engine/graphics/trail.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(Trail, KeepsPointsForItsTimeAndForgetsThemOnANegativeTime) {
  Trail trail({.time = 0.5f, .minVertexDistance = 0.1f});
  for (int frame = 0; frame <= 60; ++frame) {  // one second along x at one unit a second
    trail.Update({frame / 60.0f, 0.0f}, frame / 60.0f);
  }
  // Points every 0.1 units, kept for half a second: about five of them plus the newest.
  EXPECT_GE(trail.PointCount(), 5);
  EXPECT_LE(trail.PointCount(), 7);

  trail.SetTime(-1.0f);
  EXPECT_EQ(trail.PointCount(), 0);
  trail.Update({5.0f, 0.0f}, 1.1f);  // the jump a restart makes leaves nothing
  EXPECT_EQ(trail.PointCount(), 0);
  trail.SetTime(0.5f);
  trail.Update({5.0f, 0.0f}, 1.2f);
  EXPECT_EQ(trail.PointCount(), 1);
}

TEST(Trail, RibbonNarrowsFromStartWidthToEndWidthAndFeathersItsSides) {
  Trail trail({.time = 1.0f, .startWidth = 2.0f, .endWidth = 0.0f, .minVertexDistance = 0.0f});
  trail.Update({0.0f, 0.0f}, 0.0f);
  trail.Update({1.0f, 0.0f}, 0.5f);
  trail.Update({2.0f, 0.0f}, 1.0f);  // the first point is now a full second old
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  trail.Build(vertices, indices);
  // Head plus the three points, four vertices each, and two more at each end for its
  // fringe; three bands of two triangles a segment and four triangles an end.
  ASSERT_EQ(vertices.size(), 16u + 4u);
  EXPECT_EQ(indices.size(), 3u * 3u * 6u + 2u * 12u);
  auto widthAt = [&](int point) {
    return vertices[point * 4 + 1].position.y - vertices[point * 4 + 2].position.y;
  };
  EXPECT_NEAR(std::abs(widthAt(0)), 2.0f, 1e-5f);   // the head
  EXPECT_NEAR(std::abs(widthAt(3)), 0.0f, 1e-5f);   // the oldest point
  EXPECT_NE(vertices[0].extrude, glm::vec2(0.0f));  // outer fringe
  EXPECT_EQ(vertices[1].extrude, glm::vec2(0.0f));
}

}  // namespace
}  // namespace engine
