// The strip that walls and obstacle paths are made of: its vertices, triangles and
// collider outline, its corners, and the nearly straight walls whose corners
// rounding used to throw far along the wall.
#include <gtest/gtest.h>

#include <random>

#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/physics/polygon_collider.h"
#include "gameplay/ball/play_fixture.h"
#include "gameplay/geometry/line.h"
#include "services/log_lines.h"

namespace {

using play_test::PlayFixture;

struct LineFixture : PlayFixture {
  Line& MakeLine(std::vector<glm::vec3> points, float width = 1, bool loops = false) {
    // The line is built from its editor data when it wakes, so the data goes in first.
    engine::Template blueprint{"wall", [&](engine::GameObject& root) {
                                 root.AddComponent<engine::MeshFilter>();
                                 root.AddComponent<engine::PolygonCollider>();
                                 auto& line = root.AddComponent<Line>();
                                 for (glm::vec3 p : points) line.points.push_back({p});
                                 line.width = width;
                                 line.loops = loops;
                               }};
    return *world.Instantiate(blueprint).GetComponent<Line>();
  }
  static void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
  }
};

struct ShapeCase {
  const char* name;
  std::vector<glm::vec3> points;
  bool loops;
  std::size_t vertices, indices;
  std::vector<std::size_t> pathLengths;
};

TEST_F(LineFixture, BuildsTheStripAndOutlineForEachShape) {
  const ShapeCase cases[] = {
      {"segment", {{0, 0, 0}, {4, 0, 0}}, false, 4, 6, {4}},
      {"two points asked to loop", {{0, 0, 0}, {4, 0, 0}}, true, 4, 6, {4}},
      {"looping triangle", {{0, 0, 0}, {4, 0, 0}, {2, 3, 0}}, true, 6, 18, {4, 4}},
      {"open bend", {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {8, 4, 0}}, false, 8, 18, {8}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Line& line = MakeLine(c.points, 1, c.loops);
    EXPECT_EQ(line.Vertices().size(), c.vertices);
    EXPECT_EQ(line.Triangles().size(), c.indices);
    auto* filter = line.Object().GetComponent<engine::MeshFilter>();
    ASSERT_TRUE(filter && filter->SharedMesh());
    EXPECT_EQ(filter->SharedMesh()->VertexCount(), c.vertices);
    auto* collider = line.Object().GetComponent<engine::PolygonCollider>();
    ASSERT_EQ(collider->PathCount(), static_cast<int>(c.pathLengths.size()));
    for (std::size_t i = 0; i < c.pathLengths.size(); ++i) {
      EXPECT_EQ(collider->Path(static_cast<int>(i)).size(), c.pathLengths[i]);
    }
  }
}

TEST_F(LineFixture, SegmentOutlineRunsDownTheRightSideAndBackUpTheLeft) {
  Line& line = MakeLine({{0, 0, 0}, {4, 0, 0}}, 2);
  const auto& path = line.Object().GetComponent<engine::PolygonCollider>()->Path(0);
  ASSERT_EQ(path.size(), 4u);
  ExpectNear(path[0], {0, -1});  // right of the start, looking along the line
  ExpectNear(path[1], {4, -1});
  ExpectNear(path[2], {4, 1});
  ExpectNear(path[3], {0, 1});
}

TEST_F(LineFixture, CornersAreMitredAndStraightRunsUseThePlainOffset) {
  Line& bend = MakeLine({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, 1);
  ExpectNear(bend.Vertices()[2], {2.5f, -0.5f});  // the outer corner
  ExpectNear(bend.Vertices()[3], {1.5f, 0.5f});   // the inner one

  Line& straight = MakeLine({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, 1);
  ExpectNear(straight.Vertices()[2], {2, -0.5f});
  ExpectNear(straight.Vertices()[3], {2, 0.5f});

  Line& doubledBack = MakeLine({{0, 0, 0}, {2, 0, 0}, {0, 0, 0}}, 1);
  // Parallel edges: both corners take the side offset along the way back.
  ExpectNear(doubledBack.Vertices()[2], {2, 0.5f});
  ExpectNear(doubledBack.Vertices()[3], {2, 0.5f});
}

TEST_F(LineFixture, RepeatedPointHasNoDirectionAndPutsTheEndOnThePoint) {
  Line& line = MakeLine({{0, 0, 0}, {3, 0, 0}, {3, 0, 0}}, 1);
  ExpectNear(line.Vertices()[4], {3, 0});
  ExpectNear(line.Vertices()[5], {3, 0});
  for (glm::vec3 v : line.Vertices()) EXPECT_LT(glm::length(glm::vec2(v)), 4.0f);
}

// Points that lie on one straight line but for the rounding of their coordinates:
// every corner must stay beside its point, never far along the wall.
TEST_F(LineFixture, NearlyStraightWallsKeepEveryCornerBesideItsPoint) {
  std::mt19937 generator(7);
  std::uniform_real_distribution<float> coordinate(-40, 40), step(0.3f, 9);
  constexpr float kWidth = 1;
  for (int wall = 0; wall < 300; ++wall) {
    glm::vec3 start(coordinate(generator), coordinate(generator), 0);
    glm::vec3 direction =
        glm::normalize(glm::vec3(coordinate(generator), coordinate(generator), 0));
    std::vector<glm::vec3> points{start};
    for (int i = 0; i < 4; ++i) points.push_back(points.back() + direction * step(generator));
    Line& line = MakeLine(points, kWidth, wall % 2 == 1);
    for (std::size_t v = 0; v < line.Vertices().size(); ++v) {
      glm::vec3 owner = points[v / 2];
      float reach = glm::distance(glm::vec2(line.Vertices()[v]), glm::vec2(owner));
      // A looping run closes with a sharp turn at its ends; only the straight joints
      // are about rounding.
      bool end = v / 2 == 0 || v / 2 == points.size() - 1;
      if (end) continue;
      ASSERT_NEAR(reach, kWidth / 2, 1e-3f) << "wall " << wall << " vertex " << v;
    }
    world.Destroy(line.Object());
  }
}

TEST_F(LineFixture, SavedMeshIsShownWhateverThePointsSay) {
  auto stored = std::make_shared<engine::Mesh>();
  engine::Template blueprint{"stored", [&](engine::GameObject& root) {
                               root.AddComponent<engine::MeshFilter>();
                               auto& line = root.AddComponent<Line>();
                               line.points = {{{0, 0, 0}}, {{5, 0, 0}}};
                               line.savedMesh = stored;
                             }};
  engine::GameObject& object = world.Instantiate(blueprint);
  EXPECT_EQ(object.GetComponent<engine::MeshFilter>()->SharedMesh(), stored);
  EXPECT_EQ(stored->VertexCount(), 0u);
}

TEST_F(LineFixture, MovedPointIsRecomputedWithItsNeighboursOnly) {
  Line& line = MakeLine({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}}, 1);
  glm::vec3 lastBefore = line.Vertices()[6];
  line.SetPoint(1, {2, 2, 0});
  line.RecalculateAroundPoint(1);
  EXPECT_GT(line.Vertices()[3].y, 1.5f);  // the moved point's left corner went up with it
  EXPECT_EQ(line.Vertices()[6], lastBefore);
}

// A point index from outside the line, or from a point added after the line was
// built, once wrote past the vertices; now it is refused and nothing moves.
TEST_F(LineFixture, RecalculatingAroundAPointOutsideTheBuiltLineChangesNothing) {
  struct Case {
    const char* name;
    bool loops;
    int extraPoints;  // added to the points after the line was built
    int index;
  };
  const Case cases[] = {
      {"one past the last point", false, 0, 3},
      {"one past the last point of a ring", true, 0, 3},
      {"before the first point", false, 0, -1},
      {"far beyond", true, 0, 1000},
      {"a point added since the build", false, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Line& line = MakeLine({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, 1, c.loops);
    for (int i = 0; i < c.extraPoints; ++i) line.points.push_back({{4, 2, 0}});
    const std::vector<glm::vec3> before = line.Vertices();
    LogLines log;
    line.RecalculateAroundPoint(c.index);
    EXPECT_EQ(line.Vertices(), before);
    EXPECT_EQ(log.CountStartingWith("Line: can't recalculate around point"), 1);
  }
}

}  // namespace
