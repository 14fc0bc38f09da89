/*
 * Checks that pixels, counted down from the top left, and world positions, with y upwards, convert
 * into each other, and that the projection agrees with the view's extents.
 */
#include "engine/graphics/orthographic_view.h"

#include <gtest/gtest.h>

#include <glm/vec4.hpp>

namespace engine {
namespace {

// The orthographic size is half the view's height: 720 pixels span 20 units, so y runs from -14 to
// 6 around the centre at -4.
OrthographicView GameView() {
  OrthographicView camera;
  camera.SetViewport({1280, 720});
  camera.SetOrthographicSize(10.0f);
  camera.SetPosition({100.0f, -4.0f});
  return camera;
}

TEST(OrthographicView, ConvertsTouchesFromTheTopLeftToWorldPositionsAndBack) {
  const OrthographicView camera = GameView();
  EXPECT_NEAR(camera.Aspect(), 1280.0f / 720.0f, 1e-6f);
  struct Case {
    glm::vec2 pixels, world;
  };
  const float halfWidth = 10.0f * 1280.0f / 720.0f;
  const Case cases[] = {
      {{640, 360}, {100, -4}},                // centre
      {{0, 0}, {100 - halfWidth, 6}},         // top left
      {{1280, 720}, {100 + halfWidth, -14}},  // bottom right
      {{640, 0}, {100, 6}},                   // top middle
  };
  for (const Case& c : cases) {
    const glm::vec2 world = camera.ScreenToWorld(c.pixels);
    EXPECT_NEAR(world.x, c.world.x, 1e-3f);
    EXPECT_NEAR(world.y, c.world.y, 1e-3f);
    const glm::vec2 back = camera.WorldToScreen(world);
    EXPECT_NEAR(back.x, c.pixels.x, 1e-2f);
    EXPECT_NEAR(back.y, c.pixels.y, 1e-2f);
  }
  EXPECT_NEAR(camera.WorldUnitsPerPixel(), 20.0f / 720.0f, 1e-7f);
}

TEST(OrthographicView, ProjectionPutsTheViewEdgesOnTheClipEdges) {
  const OrthographicView camera = GameView();
  const glm::vec2 half = camera.HalfExtents();
  // The top right corner of the view must land on (1, 1). An orthographic projection keeps w at 1,
  // so no division is needed.
  const glm::vec4 corner = camera.ViewProjection() * glm::vec4(100 + half.x, -4 + half.y, 0, 1);
  EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
  EXPECT_NEAR(corner.y, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
