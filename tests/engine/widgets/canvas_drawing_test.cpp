/*
 * Draws a canvas into an offscreen picture and checks the pixels that come out. The fixture sets
 * up an engine and one canvas per test; a test hangs widgets under that canvas, then calls Draw,
 * which renders a single pass and reads the screen back. What the tests look at is colour at
 * chosen points, the triangle count and what a raycast hits.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../graphics/offscreen_fixture.h"
#include "../text/test_fonts.h"
#include "engine/graphics/graphics_registry.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/engine.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace {

using engine::testing::PixelAt;

constexpr glm::ivec2 kWindow{320, 180};

struct CanvasDrawingTest : engine::testing::OffscreenTest {
  engine::Engine engine{std::make_unique<engine::HeadlessPlatform>(kWindow)};
  engine::ui::Canvas* canvas = nullptr;

  void SetUp() override {
    OffscreenTest::SetUp();
    engine::Graphics().screenSize = kWindow;
    canvas = &engine.GetWorld().CreateObject("UI").AddComponent<engine::ui::Canvas>();
  }
  // Position and size are in canvas units, not pixels. Each call adds a later sibling, so a widget
  // made later lies over the earlier ones.
  engine::GameObject& Widget(const char* name, glm::vec2 at, glm::vec2 size) {
    auto& object = engine.GetWorld().CreateObject(name, &canvas->Object());
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    return object;
  }
  engine::Image Draw() {
    engine::OrthographicView view;
    view.SetViewport(kWindow);
    // The orthographic size is half the view's height in canvas units. At a scale factor of 0.24,
    // 180 pixels give 180 / 0.24 / 2 = 375.
    view.SetOrthographicSize(static_cast<float>(kWindow.y) / canvas->ScaleFactor() / 2);
    TheRenderer().BeginPass(view, nullptr, engine::Color(0, 0, 0, 1));
    canvas->Draw(TheRenderer(), view);
    TheRenderer().EndPass();
    return TheRenderer().ReadScreen(kWindow);
  }
};

TEST_F(CanvasDrawingTest, DrawsLaterSiblingsOverEarlierOnesAndSkipsFadedGroups) {
  Widget("Back", {0, 0}, {400, 400}).AddComponent<engine::ui::Image>().SetColor({1, 0, 0, 1});
  auto& overlay = Widget("Overlay", {0, 0}, {200, 200});
  overlay.AddComponent<engine::ui::Image>().SetColor({0, 0, 1, 1});
  auto& group = overlay.AddComponent<engine::ui::CanvasGroup>();

  group.SetAlpha(0);
  engine::Image faded = Draw();
  EXPECT_GT(PixelAt(faded, 160, 90).r, 250);
  EXPECT_EQ(PixelAt(faded, 160, 90).b, 0);

  group.SetAlpha(1);
  engine::Image shown = Draw();
  EXPECT_GT(PixelAt(shown, 160, 90).b, 250);
  // At about 0.24 pixels a unit the overlay reaches 24 pixels from the centre and the back panel
  // 48, so 36 lies between the two edges. The point (5, 5) is outside both and shows the black the
  // pass began with.
  EXPECT_GT(PixelAt(shown, 160 + 36, 90).r, 250) << "the back panel shows around the overlay";
  EXPECT_EQ(PixelAt(shown, 5, 5).r, 0);
}

// A clear image (a scroll view's touch area over the whole screen) is not sent to be
// blended, yet still takes the touches.
TEST_F(CanvasDrawingTest, AClearImageIsNotDrawnButStillTakesTouches) {
  Widget("Back", {0, 0}, {400, 400}).AddComponent<engine::ui::Image>().SetColor({1, 0, 0, 1});
  auto& clear = Widget("TouchArea", {0, 0}, {400, 400}).AddComponent<engine::ui::Image>();
  clear.SetColor(glm::vec4(0));
  TheRenderer().ResetStats();
  engine::Image image = Draw();
  // Two triangles make one rectangle, the red panel. The counters were reset just before Draw, so
  // nothing earlier is included.
  EXPECT_EQ(TheRenderer().Stats().triangles, 2);
  EXPECT_GT(PixelAt(image, 160, 90).r, 250);
  EXPECT_EQ(canvas->Raycast({160, 90}), &clear);
}

TEST_F(CanvasDrawingTest, DrawsTextFromTheGlyphAtlas) {
  REQUIRE_FONT(test_fonts::Latin());
  auto& text = Widget("Title", {0, 0}, {1000, 300}).AddComponent<engine::ui::Text>();
  text.SetFontAsset(test_fonts::Latin());
  text.SetFontSize(200);
  text.SetText("PLAY");
  engine::Image image = Draw();
  int lit = 0;
  // Counts bright pixels along the middle row, where the letters' strokes cross it. Asking for
  // only a few keeps the test free of the exact glyph shapes.
  for (int x = 40; x < 280; ++x) lit += PixelAt(image, x, 90).g > 128 ? 1 : 0;
  EXPECT_GT(lit, 10);
}

}  // namespace
