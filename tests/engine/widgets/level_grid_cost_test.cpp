// The level-select screen holds 123 tiles on one scrolling line; scrolling it must not
// lay anything out again, only move what is already built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../text/test_fonts.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_text_store.h"
#include "widget_fixture.h"

namespace {

constexpr int kTiles = 123;

struct LevelGridCost : widget_test::WidgetFixture {
  int BuildsSoFar() {
    int builds = 0;
    canvas->ForEachGraphic([&](engine::ui::Graphic& graphic, const engine::ui::GroupState&) {
      graphic.Mesh();  // what drawing a frame asks of each graphic
      builds += graphic.BuildCount();
    });
    return builds;
  }
};

TEST_F(LevelGridCost, ScrollingALineOf123TilesBuildsNothingAgain) {
  REQUIRE_FONT(test_fonts::Latin());
  auto& view = Panel("Scroll", {0, 0}, {1334, 650});
  auto& content = Panel("Content", {0, 0}, {kTiles * 180.0f, 650}, &view.Object());
  content.SetPivot({0, 0.5f});
  content.SetAnchoredPosition({-667, 0});  // the first tile at the view's left edge
  auto& scroll = view.Object().AddComponent<engine::ui::ScrollRect>();
  scroll.SetContent(&content);
  scroll.SetVertical(false);
  for (int i = 0; i < kTiles; ++i) {
    auto& tile =
        Panel("Level" + std::to_string(i + 1), {90 + 180.0f * i, 0}, {150, 150}, &content.Object());
    tile.SetAnchors({0, 0.5f}, {0, 0.5f});
    tile.Object().AddComponent<engine::ui::Button>();
    auto& number = Panel("Number", {0, 0}, {120, 60}, &tile.Object());
    number.Object().GetComponent<engine::ui::Image>()->SetRaycastTarget(false);
    auto& label = number.Object().AddComponent<engine::ui::Text>();
    label.SetFontAsset(test_fonts::Latin());
    label.SetText(std::to_string(i + 1));
  }
  int built = BuildsSoFar();
  auto& layouts = engine::Services().Get<engine::ui::UITextStore>().layouts;
  std::size_t laidOut = layouts.Misses();

  scroll.SetVelocity({-3000, 0});
  for (int frame = 0; frame < 120; ++frame) {
    scroll.Step(1.0f / 60.0f);
    EXPECT_EQ(BuildsSoFar(), built);
  }
  EXPECT_LT(content.AnchoredPosition().x, -2000);
  EXPECT_EQ(layouts.Misses(), laidOut);
}

}  // namespace
