/*
 * Checks how a canvas fits screens of different shapes, first as plain numbers from FitCanvas and
 * then through real widgets. Both tests walk the same table of screens. The second one places
 * buttons by their corner anchors and expects a raycast at the computed pixel to find them, so
 * layout, fitting and hit testing must agree.
 */
#include "engine/widgets/canvas.h"

#include <gtest/gtest.h>

#include "engine/widgets/image.h"
#include "widget_fixture.h"

namespace {

using engine::ui::CanvasScaling;
using engine::ui::FitCanvas;
using engine::ui::kCanvasReferenceSize;

struct ScreenCase {
  const char* name;
  glm::ivec2 pixels;
  glm::vec2 canvasSize;  // units
  glm::vec2 viewport;    // pixels that show the canvas; the rest are bars
};

// 4:3 shows more height, 21:9 more width, and beyond those the canvas stops.
const ScreenCase kScreens[] = {
    {"16:9", {1334, 750}, {1334, 750}, {1334, 750}},
    {"4:3", {1024, 768}, {1334, 1000.5f}, {1024, 768}},
    {"21:9", {2520, 1080}, {1750, 750}, {2520, 1080}},
    {"32:9 has bars at the sides", {3840, 1080}, {1750, 750}, {2520, 1080}},
    {"square has bars above and below", {1000, 1000}, {1334, 1000.5f}, {1000, 750}},
};

TEST(CanvasScaling, KeepsTheDesignedAreaWholeFrom4By3To21By9AndBarsBeyond) {
  for (const ScreenCase& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    // On 1024x768 the width decides: 1024 / 1334 is about 0.768 pixels a unit, and 768 pixels then
    // show 1000.5 units of height.
    CanvasScaling fit = FitCanvas(screen.pixels);
    EXPECT_NEAR(fit.size.x, screen.canvasSize.x, 0.5f);
    EXPECT_NEAR(fit.size.y, screen.canvasSize.y, 0.5f);
    EXPECT_NEAR(fit.viewportSize.x, screen.viewport.x, 0.5f);
    EXPECT_NEAR(fit.viewportSize.y, screen.viewport.y, 0.5f);
    EXPECT_GE(fit.size.x + 0.01f, kCanvasReferenceSize.x);
    EXPECT_GE(fit.size.y + 0.01f, kCanvasReferenceSize.y);
    // The space left over is split evenly. The square screen shows 750 of its 1000 pixels of
    // height, so the viewport starts 125 down.
    glm::vec2 bars = glm::vec2(screen.pixels) - fit.viewportSize;
    EXPECT_NEAR(fit.viewportMin.x, bars.x / 2, 0.5f);
    EXPECT_NEAR(fit.viewportMin.y, bars.y / 2, 0.5f);
  }
}

// GoogleTest leaves TestBody pure virtual, so the empty override lets a test build this fixture
// itself, one for each screen in the loop.
struct CornerFixture : widget_test::WidgetFixture {
  explicit CornerFixture(glm::ivec2 screen) : WidgetFixture(screen) {}
  void TestBody() override {}
};

TEST(Canvas, ElementsAnchoredToCornersStayOnScreenAtEveryShape) {
  constexpr float kInset = 60;  // from the corner to the button's centre
  for (const ScreenCase& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    CornerFixture ui(screen.pixels);
    auto& back = ui.Panel("Back", {kInset, -kInset}, {80, 80});
    // Anchor y runs upwards, so {0, 1} is the top left corner and the inset goes right and down.
    back.SetAnchors({0, 1}, {0, 1});
    auto& settings = ui.Panel("Settings", {-kInset, kInset}, {80, 80});
    settings.SetAnchors({1, 0}, {1, 0});

    CanvasScaling fit = FitCanvas(screen.pixels);
    // Screen pixels from the top left: the canvas's corners lie just inside the bars.
    glm::vec2 topLeft = fit.viewportMin;
    glm::vec2 bottomRight = fit.viewportMin + fit.viewportSize;
    // Turns canvas units into pixels: at 2520x1080 the scale is 1080 / 750 = 1.44, so 60 units
    // become 86.4 pixels.
    glm::vec2 inset = glm::vec2(kInset) * fit.scale;
    EXPECT_EQ(ui.events->Raycast(topLeft + inset), &back.Object());
    EXPECT_EQ(ui.events->Raycast(bottomRight - inset), &settings.Object());
    glm::vec2 settingsOnScreen =
        ui.canvas->WorldToScreen(settings.Object().GetTransform().Position());
    EXPECT_NEAR(settingsOnScreen.x, (bottomRight - inset).x, 0.01f);
    EXPECT_NEAR(settingsOnScreen.y, (bottomRight - inset).y, 0.01f);
  }
}

}  // namespace
