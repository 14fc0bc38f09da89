/*
 * Checks the two things a label settles for itself: the font size that fits its box, and the font
 * it takes when the language's current font changes. Both tests make their labels with one helper,
 * which turns automatic sizing on between 12 and 60.
 */
#include "engine/widgets/text.h"

#include <gtest/gtest.h>

#include "../text/test_fonts.h"
#include "engine/scene/service_store.h"
#include "engine/widgets/ui_text_store.h"
#include "widget_fixture.h"

namespace {

using TextTest = widget_test::WidgetFixture;

engine::ui::Text& Label(TextTest& ui, glm::vec2 box, const std::string& words) {
  engine::GameObject& object = ui.world.CreateObject("Label", &ui.canvas->Object());
  object.AddComponent<engine::ui::RectTransform>().SetSizeDelta(box);
  auto& text = object.AddComponent<engine::ui::Text>();
  text.SetFontAsset(test_fonts::Latin());
  text.SetAutoSize(true);
  text.SetFontSizeRange({12, 60});
  text.SetText(words);
  return text;
}

TEST_F(TextTest, ShrinksUntilItFitsItsBoxAndNoFurther) {
  REQUIRE_FONT(test_fonts::Latin());
  auto& title = Label(*this, {300, 80}, "MINIMUM BOUNCES");
  auto& roomy = Label(*this, {900, 120}, "PLAY");
  const engine::TextLayout& shrunk = title.Layout();
  EXPECT_LT(shrunk.fontSize, 60);
  EXPECT_GE(shrunk.fontSize, 12);
  // Half a unit of slack on each side of the box allows for rounding in the measured size.
  EXPECT_LE(shrunk.size.x, 300.5f);
  EXPECT_LE(shrunk.size.y, 80.5f);
  EXPECT_FALSE(shrunk.overflows);
  // PLAY fits its box at the top of the size range, so nothing is shrunk.
  EXPECT_EQ(roomy.UsedFontSize(), 60);

  title.GetRectTransform().SetSizeDelta({600, 80});  // a wider box lets it grow back
  EXPECT_GT(title.UsedFontSize(), shrunk.fontSize);
}

TEST_F(TextTest, TextsThatFollowTheLanguageTakeTheCurrentFontOthersKeepTheirOwn) {
  REQUIRE_FONT(test_fonts::Latin());
  REQUIRE_FONT(test_fonts::Cyrillic());
  const engine::Font* current = test_fonts::Latin();
  // The lambda holds a reference to the local variable, so assigning `current` later changes the
  // store's answer. It is set before the labels are made because a text asks for the font when it
  // wakes.
  engine::Services().Get<engine::ui::UITextStore>().currentFont = [&] { return current; };
  auto& follows = Label(*this, {300, 80}, "PLAY");
  auto& ownFont = Label(*this, {300, 80}, "English");
  ownFont.SetAutoFindFont(false);
  ownFont.SetFontAsset(test_fonts::Cyrillic());
  EXPECT_EQ(follows.FontAsset(), test_fonts::Latin()) << "took the font when it woke";

  current = test_fonts::Cyrillic();
  follows.UpdateFontAsset();
  // Given Latin while the current font is Cyrillic, so a label that wrongly followed the language
  // would be caught.
  ownFont.SetFontAsset(test_fonts::Latin());
  ownFont.UpdateFontAsset();
  EXPECT_EQ(follows.FontAsset(), test_fonts::Cyrillic());
  EXPECT_EQ(ownFont.FontAsset(), test_fonts::Latin());
}

}  // namespace
