/*
 * Checks the geometry an image builds, without drawing it. One test measures the area of filled
 * images against their fill amount; the other looks at the order of the rectangles an outline
 * adds. Both read Mesh() again after changing a setting, so they also rely on the mesh following
 * such changes.
 */
#include "engine/widgets/image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/widgets/outline.h"
#include "widget_fixture.h"

namespace {

using ImageTest = widget_test::WidgetFixture;

// Adds up the triangles, each as half the cross product of two sides. The absolute value makes the
// winding irrelevant. Overlapping triangles would count twice, so this suits meshes without
// overlap.
float CoveredArea(const engine::ui::UIMesh& mesh) {
  float area = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    glm::vec2 a = mesh.vertices[mesh.indices[i]].position;
    glm::vec2 b = mesh.vertices[mesh.indices[i + 1]].position;
    glm::vec2 c = mesh.vertices[mesh.indices[i + 2]].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

// Radial fills sweep an angle, so eighths of a turn (ending at corners or edge middles)
// cover exactly that share of a square.
TEST_F(ImageTest, AFilledImageCoversItsFillAmountOfTheRectangle) {
  struct Case {
    engine::ui::FillMethod method;
    int origin;
    float amount;
  };
  const Case cases[] = {
      {engine::ui::FillMethod::Horizontal, engine::ui::Image::kOriginLeft, 0.25f},
      {engine::ui::FillMethod::Vertical, engine::ui::Image::kOriginTop, 0.6f},
      {engine::ui::FillMethod::Radial360, engine::ui::Image::kRadialTop, 0.125f},
      {engine::ui::FillMethod::Radial360, engine::ui::Image::kRadialBottom, 0.5f},
      {engine::ui::FillMethod::Radial360, engine::ui::Image::kRadialLeft, 0.875f},
      {engine::ui::FillMethod::Radial360, engine::ui::Image::kRadialTop, 0},
  };
  auto& rect = Panel("Timer", {0, 0}, {200, 200});
  auto& image = *rect.Object().GetComponent<engine::ui::Image>();
  image.SetType(engine::ui::ImageType::Filled);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillAmount(c.amount);
    // The square has 40000 units of area, so a fill of 0.125 should cover 5000 and a fill of 0
    // nothing.
    EXPECT_NEAR(CoveredArea(image.Mesh()), 200 * 200 * c.amount, 1.0f);
  }
}

TEST_F(ImageTest, AnOutlineDrawsItsRimBeneathTheShape) {
  auto& rect = Panel("Tile", {0, 0}, {100, 100});
  auto& image = *rect.Object().GetComponent<engine::ui::Image>();
  EXPECT_EQ(image.Mesh().indices.size(), 6u);
  auto& outline = rect.Object().AddComponent<engine::ui::Outline>();
  outline.SetEffectDistance({3, 3});
  const engine::ui::UIMesh& mesh = image.Mesh();
  // Five rectangles of 6 indices each: four shifted copies for the rim and the shape itself.
  ASSERT_EQ(mesh.indices.size(), 30u);
  // The first rectangle is a copy moved by 3 each way, from -50 to -47. Index 24 starts the fifth,
  // which is unmoved; coming last, it is drawn over the rim.
  EXPECT_EQ(mesh.vertices[mesh.indices[0]].position, glm::vec2(-47, -47));
  EXPECT_EQ(mesh.vertices[mesh.indices[24]].position, glm::vec2(-50, -50));
  outline.SetEnabled(false);
  EXPECT_EQ(image.Mesh().indices.size(), 6u);
}

}  // namespace
