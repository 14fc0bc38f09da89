/*
 * Lays out real text with real fonts and checks line breaking, spacing, alignment, shrinking to
 * fit, overflow and the size at which glyphs are rasterised. Each test gives LayOutText a request
 * and an atlas, then reads the lines, quads and measured size that come back. Expected positions
 * come from the font's or the layout's own measures where possible, and looser bounds allow for
 * the shape of the letters.
 */
#include "engine/graphics/text/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/graphics/text/font.h"
#include "engine/graphics/text/glyph_atlas.h"
#include "test_fonts.h"

namespace {

// Line ends are byte offsets into the request's text, with end exclusive. The result is a view of
// that text, so the request must outlive it and keep the text the layout was made from.
std::string_view LineText(const engine::TextRequest& request, const engine::LayoutLine& line) {
  return std::string_view(request.text).substr(line.begin, line.end - line.begin);
}

// The ink of every quad lies inside the box, give or take the small overhang that a
// letter such as "Y" has past its advance by design.
void ExpectInsideBox(const engine::TextLayout& layout, glm::vec2 box) {
  // Grows with the text: at size 30 a quad may reach 2.4 units past the box.
  const float overhang = layout.fontSize * 0.08f;
  for (const engine::GlyphQuad& quad : layout.quads) {
    EXPECT_GE(quad.min.x, -overhang);
    EXPECT_LE(quad.max.x, box.x + overhang);
    EXPECT_GE(quad.min.y, -overhang);
    EXPECT_LE(quad.max.y, box.y + overhang);
  }
}

}  // namespace

TEST(TextLayout, WrapsEnglishAtSpacesOnly) {
  const engine::Font* latin = test_fonts::Latin();
  REQUIRE_FONT(latin);
  engine::GlyphAtlas atlas;
  // The box has a width but a height of 0. The text takes three lines or more and still must not
  // count as overflowing, so a zero height sets no limit.
  engine::TextRequest request{
      .text = "You must be online to use this feature", .font = latin, .size = 20, .box = {150, 0}};
  const engine::TextLayout layout = engine::LayOutText(request, atlas);
  ASSERT_GE(layout.lines.size(), 3u);
  std::string joined;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const engine::LayoutLine& line = layout.lines[i];
    // Joining the lines must give back the whole text, which shows that wrapping loses and repeats
    // nothing: the space at a break stays at the end of its line.
    joined += LineText(request, line);
    EXPECT_LE(line.width, request.box.x);
    // The last line ends with the text and not at a break, so it has no trailing space to look
    // for.
    if (i + 1 < layout.lines.size()) {
      EXPECT_TRUE(LineText(request, line).ends_with(" "));
    }
  }
  EXPECT_EQ(joined, request.text);
  EXPECT_FALSE(layout.overflows);
  EXPECT_LE(layout.size.x, request.box.x);
}

TEST(TextLayout, WrapsJapaneseBetweenCharacters) {
  const engine::Font* japanese = test_fonts::Cjk("ja");
  REQUIRE_FONT(japanese);
  engine::GlyphAtlas atlas;
  // Twelve characters, no spaces, in a box three characters wide.
  engine::TextRequest request{
      .text = "「設定」を保存しました。", .font = japanese, .size = 20, .box = {65, 0}};
  const engine::TextLayout layout = engine::LayOutText(request, atlas);
  // Twelve characters at three to a line need at least 4 lines. There may be more, because keeping
  // punctuation off the start of a line can leave an earlier one short.
  EXPECT_GE(layout.lines.size(), 4u);
  EXPECT_EQ(layout.missingGlyphs, 0);
  EXPECT_FALSE(layout.overflows);
  std::string joined;
  for (const engine::LayoutLine& line : layout.lines) {
    const std::string_view text = LineText(request, line);
    joined += text;
    EXPECT_LE(line.width, request.box.x) << text;
    // A closing bracket or full stop never starts a line.
    EXPECT_FALSE(text.starts_with("」") || text.starts_with("。")) << text;
  }
  EXPECT_EQ(joined, request.text);
}

TEST(TextLayout, KeepsLineBreaksAndSpacesLinesByTheLineSpacing) {
  const engine::Font* latin = test_fonts::Latin();
  REQUIRE_FONT(latin);
  engine::GlyphAtlas atlas;
  engine::TextRequest request{.text = "Music by\nVombrill", .font = latin, .size = 20};
  const engine::TextLayout single = engine::LayOutText(request, atlas);
  request.lineSpacing = 2;
  const engine::TextLayout doubled = engine::LayOutText(request, atlas);
  ASSERT_EQ(single.lines.size(), 2u);
  // Unlike the space at a wrap, the newline belongs to neither line's text. The offsets still fit
  // the request, since only its spacing has changed.
  EXPECT_EQ(LineText(request, single.lines[0]), "Music by");
  EXPECT_EQ(LineText(request, single.lines[1]), "Vombrill");
  // Two lines have one gap between them, so going from spacing 1 to 2 adds exactly one line
  // height. LineHeight is given for size 1 and is scaled by the size, 20.
  EXPECT_NEAR(doubled.size.y - single.size.y, latin->LineHeight() * 20, 0.01f);
}

TEST(TextLayout, AlignsInsideTheBox) {
  const engine::Font* latin = test_fonts::Latin();
  REQUIRE_FONT(latin);
  engine::GlyphAtlas atlas;
  const glm::vec2 box{300, 100};
  struct Case {
    engine::HorizontalAlign horizontal;
    engine::VerticalAlign vertical;
    float left;  // expected position of the text's measured box
    float top;
  };
  engine::TextRequest request{.text = "Credits", .font = latin, .size = 30, .box = box};
  // The size of the text itself, not of the box. The space left over sets the expected corner: a
  // text 100 wide would start at 0, 100 or 200 in the box of 300.
  const glm::vec2 measured = engine::LayOutText(request, atlas).size;
  const Case cases[] = {
      {engine::HorizontalAlign::Left, engine::VerticalAlign::Top, 0, 0},
      {engine::HorizontalAlign::Centre, engine::VerticalAlign::Middle, (box.x - measured.x) / 2,
       (box.y - measured.y) / 2},
      {engine::HorizontalAlign::Right, engine::VerticalAlign::Bottom, box.x - measured.x,
       box.y - measured.y},
  };
  for (const Case& c : cases) {
    request.horizontal = c.horizontal;
    request.vertical = c.vertical;
    const engine::TextLayout layout = engine::LayOutText(request, atlas);
    ASSERT_FALSE(layout.quads.empty());
    // The ink starts near the measured box's corner: within a few pixels of side bearing,
    // and below the ascender line.
    EXPECT_NEAR(layout.quads.front().min.x, c.left, 4.0f);
    // Starts at the bottom of the box and takes the smallest top of all quads, since the first
    // letter need not be the tallest.
    float inkTop = box.y;
    for (const engine::GlyphQuad& quad : layout.quads) inkTop = std::min(inkTop, quad.min.y);
    EXPECT_GE(inkTop, c.top - 1.0f);
    EXPECT_LE(inkTop, c.top + measured.y / 2);
    ExpectInsideBox(layout, box);
  }
}

TEST(TextLayout, ShrinksToTheLargestSizeThatFits) {
  const engine::Font* latin = test_fonts::Latin();
  REQUIRE_FONT(latin);
  engine::GlyphAtlas atlas;
  const glm::vec2 box{200, 60};
  // The text is left out here and filled in by layOut, so both texts are measured with the same
  // box, density and range.
  engine::TextRequest request{
      .font = latin, .box = box, .pixelsPerUnit = 1.5f, .shrinkToFit = engine::SizeRange{10, 48}};
  auto layOut = [&](const char* text) {
    request.text = text;
    return engine::LayOutText(request, atlas);
  };
  const engine::TextLayout shortText = layOut("Yes");
  const engine::TextLayout longText = layOut("Storage permission required");
  // The short text would fit at larger sizes too, but the range's maximum is the limit: text is
  // shrunk to fit, never enlarged past 48.
  EXPECT_FLOAT_EQ(shortText.fontSize, 48);
  EXPECT_LT(longText.fontSize, shortText.fontSize);
  EXPECT_GT(longText.fontSize, 10);
  for (const engine::TextLayout* layout : {&shortText, &longText}) {
    EXPECT_FALSE(layout->overflows);
    EXPECT_LE(layout->size.x, box.x);
    EXPECT_LE(layout->size.y, box.y);
    ExpectInsideBox(*layout, box);
  }
  // One pixel larger would not have fitted.
  request.text = "Storage permission required";
  // Without a range the layout uses the given size as it is, so a size that is too large shows as
  // overflow instead of being shrunk again.
  request.shrinkToFit.reset();
  // One screen pixel is 1 / 1.5, about 0.67 units, at this density. If that step still fitted, the
  // search would have stopped too early.
  request.size = longText.fontSize + 1 / request.pixelsPerUnit;
  EXPECT_TRUE(engine::LayOutText(request, atlas).overflows);
}

// The size stops at the range's minimum of 12. The layout is still returned, and the overflow flag
// is the sign that it does not fit the box.
TEST(TextLayout, ReportsOverflowWhenEvenTheSmallestSizeIsTooLarge) {
  const engine::Font* latin = test_fonts::Latin();
  REQUIRE_FONT(latin);
  engine::GlyphAtlas atlas;
  engine::TextRequest request{.text = "Processing...",
                              .font = latin,
                              .box = {40, 20},
                              .shrinkToFit = engine::SizeRange{12, 30}};
  const engine::TextLayout layout = engine::LayOutText(request, atlas);
  EXPECT_FLOAT_EQ(layout.fontSize, 12);
  EXPECT_TRUE(layout.overflows);
}

TEST(TextLayout, RasterisesGlyphsAtTheSizeTheyAreShownAt) {
  const engine::Font* latin = test_fonts::Latin();
  REQUIRE_FONT(latin);
  engine::GlyphAtlas atlas;
  for (float density : {1.0f, 2.0f, 3.0f}) {
    const engine::TextLayout layout = engine::LayOutText(
        {.text = "H", .font = latin, .size = 24, .pixelsPerUnit = density}, atlas);
    ASSERT_EQ(layout.quads.size(), 1u);
    const engine::GlyphQuad& quad = layout.quads[0];
    // One atlas texel to one screen pixel.
    const float texelsHigh = (quad.uv.w - quad.uv.y) * static_cast<float>(atlas.Page(0).size);
    EXPECT_NEAR((quad.max.y - quad.min.y) * density, texelsHigh, 1e-3f) << density;
    // In units the letter stays equally tall at all three densities, about 24 * 0.7 = 16.8, with
    // 3.6 allowed either way for the font's design.
    EXPECT_NEAR(quad.max.y - quad.min.y, 24 * 0.7f, 24 * 0.15f) << density;  // cap height
  }
}
