/*
 * Checks the size and place a rectangle gets inside its parent, when an image's mesh is built
 * again, and which canvas a widget finds once the tree above it changes. The tests make their
 * panels through the fixture, change them, and read the results straight back without running a
 * frame in between.
 */
#include "engine/widgets/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/widgets/image.h"
#include "widget_fixture.h"

namespace {

using RectTransformTest = widget_test::WidgetFixture;

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
  auto& panel = Panel("Panel", {100, 50}, {400, 200});
  auto& stretched = Panel("Fill", {0, 0}, {0, 0}, &panel.Object());
  stretched.SetAnchors({0, 0}, {1, 1});
  stretched.SetOffsetMin({10, 20});
  stretched.SetOffsetMax({-30, -40});
  auto& corner = Panel("Corner", {-5, -5}, {20, 20}, &panel.Object());
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetPivot({1, 1});

  EXPECT_EQ(stretched.Rect().Size(), glm::vec2(360, 140));
  // Stretched between (10, 20) and (370, 160) of the panel's 400 x 200, pivot in the middle.
  EXPECT_EQ(glm::vec2(stretched.Object().GetTransform().LocalPosition()), glm::vec2(-10, -10));
  // The panel's top right corner lies (200, 100) from its middle, and the anchored position takes
  // 5 off each: (195, 95).
  EXPECT_EQ(glm::vec2(corner.Object().GetTransform().LocalPosition()), glm::vec2(195, 95));
  // Rect is measured from the widget's own pivot, so a 20 x 20 box with its pivot at the top right
  // starts at (-20, -20).
  EXPECT_EQ(corner.Rect().min, glm::vec2(-20, -20));
  EXPECT_EQ(glm::vec2(panel.Object().GetTransform().Position()), glm::vec2(100, 50));
}

TEST_F(RectTransformTest, OnlyWhatChangedIsBuiltAgain) {
  auto& panel = Panel("Panel", {0, 0}, {400, 200});
  auto& fill = Panel("Fill", {0, 0}, {0, 0}, &panel.Object());
  fill.SetAnchors({0, 0}, {1, 1});
  auto& fixed = Panel("Fixed", {0, 0}, {50, 50}, &panel.Object());
  auto* fillImage = fill.Object().GetComponent<engine::ui::Image>();
  auto* fixedImage = fixed.Object().GetComponent<engine::ui::Image>();
  // The first build of both meshes, which the counts below start from.
  fillImage->Mesh();
  fixedImage->Mesh();

  panel.SetAnchoredPosition({30, 0});  // moving rebuilds nothing: the canvas places meshes
  fillImage->Mesh();
  fixedImage->Mesh();
  EXPECT_EQ(fillImage->BuildCount(), 1);
  EXPECT_EQ(fixedImage->BuildCount(), 1);

  // Fill spans the panel, so its width goes from 400 to 500 and its mesh is out of date; Fixed
  // stays 50 x 50 and keeps its mesh.
  panel.SetSizeDelta({500, 200});
  fillImage->Mesh();
  fixedImage->Mesh();
  EXPECT_EQ(fillImage->BuildCount(), 2);
  EXPECT_EQ(fixedImage->BuildCount(), 1);
  EXPECT_EQ(fill.Rect().Size(), glm::vec2(500, 200));
}

TEST_F(RectTransformTest, AWidgetMovedToAnotherParentTakesItsRectangleAndCanvas) {
  auto& wide = Panel("Wide", {0, 0}, {400, 200});
  auto& narrow = Panel("Narrow", {100, 0}, {100, 60});
  auto& fill = Panel("Fill", {0, 0}, {0, 0}, &wide.Object());
  fill.SetAnchors({0, 0}, {1, 1});
  // Read before the move on purpose: a size or canvas remembered from here would show up as a
  // wrong answer after it.
  ASSERT_EQ(fill.Rect().Size(), glm::vec2(400, 200));
  ASSERT_EQ(fill.GetCanvas(), canvas);

  // Nothing about the widget itself changes: only the tree above it.
  fill.Object().SetParent(&narrow.Object(), false);
  EXPECT_EQ(fill.Rect().Size(), glm::vec2(100, 60));
  EXPECT_EQ(glm::vec2(fill.Object().GetTransform().Position()), glm::vec2(100, 0));

  // No canvas stands above this object, and fill hangs below it through narrow, so the loss has to
  // reach a grandchild. The canvas added afterwards must be found too, although no parent changes
  // then.
  auto& outside = world.CreateObject("Outside").AddComponent<engine::ui::RectTransform>();
  narrow.Object().SetParent(&outside.Object(), false);
  EXPECT_EQ(fill.GetCanvas(), nullptr);
  auto& second = outside.Object().AddComponent<engine::ui::Canvas>();
  EXPECT_EQ(fill.GetCanvas(), &second);
}

}  // namespace
