#include "engine/graphics/text/font.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/text/glyph_atlas.h"
#include "engine/graphics/text/text_layout.h"
#include "test_fonts.h"

namespace {

int MissingWhenLaidOut(const engine::Font* font, const std::string& text) {
  engine::GlyphAtlas atlas;
  return engine::LayOutText({.text = text, .font = font, .size = 20}, atlas).missingGlyphs;
}

}  // namespace

TEST(Font, ChoosesTheCollectionFaceDrawnForTheLanguage) {
  struct Case {
    const char* language;
    const char* family;
  };
  for (const Case& c : {Case{"zh_CN", "Noto Sans CJK SC"}, Case{"zh_TW", "Noto Sans CJK TC"},
                        Case{"ja", "Noto Sans CJK JP"}, Case{"ko", "Noto Sans CJK KR"}}) {
    const engine::Font* font = test_fonts::Cjk(c.language);
    REQUIRE_FONT(font);
    EXPECT_EQ(font->FamilyName(), c.family) << c.language;
  }
}

TEST(Font, FailsToOpenAFileThatIsNoFont) {
  EXPECT_EQ(engine::Font::Open("/nonexistent/font.otf"), nullptr);
  EXPECT_EQ(engine::Font::Open("/proc/self/status"), nullptr);
}

// Each language's text against its own font and a wrong one, by the cheap lookup and by
// shaping: the two must agree, since the translation check trusts the cheap one.
TEST(Font, TellsWhichTextsItHasGlyphsFor) {
  const engine::Font* latin = test_fonts::Latin();
  const engine::Font* cyrillic = test_fonts::Cyrillic();
  const engine::Font* japanese = test_fonts::Cjk("ja");
  REQUIRE_FONT(latin);
  REQUIRE_FONT(cyrillic);
  REQUIRE_FONT(japanese);
  struct Case {
    const engine::Font* font;
    std::string text;
    bool complete;
  };
  const Case cases[] = {
      {latin, "Musique par\nVombrill", true},
      {latin, "déjà vu, Français, Español, Straße, Português, ação", true},
      {latin, "0123456789.,:#+-=%", true},
      {latin, "1\u202F234\u00A0567", true},  // spaces the font lacks are drawn as its space
      {latin, "設定を保存", false},
      {latin, "Русский", false},
      {cyrillic, "Музыка от Vombrill", true},
      {japanese, "音楽提供\nVombrill 0123456789.,:#+-=%", true},
      {japanese, "次のチャレンジまで", true},
      {japanese, "\U0001F600", false},  // no emoji in the UI fonts
  };
  for (const Case& c : cases) {
    const int missing = c.font->CountMissingCharacters(c.text);
    EXPECT_EQ(c.font->HasGlyphsFor(c.text), c.complete) << c.text;
    EXPECT_EQ(missing == 0, c.complete) << c.text;
    EXPECT_EQ(MissingWhenLaidOut(c.font, c.text), missing) << c.text;
  }
}

TEST(Font, ShapesWithKerningAndJoinsAccents) {
  const engine::Font* latin = test_fonts::Latin();
  REQUIRE_FONT(latin);
  auto width = [&](const char* text) {
    float sum = 0;
    for (const engine::ShapedGlyph& glyph : latin->Shape(text)) sum += glyph.advance;
    return sum;
  };
  EXPECT_LT(width("AV"), width("A") + width("V"));
  // "e" followed by a combining acute is drawn as one letter: no wider than a plain "e".
  EXPECT_LE(width("e\u0301"), width("e") + 1e-4f);
  const auto shaped = latin->Shape("ça");
  ASSERT_FALSE(shaped.empty());
  EXPECT_EQ(shaped.front().cluster, 0u);
  EXPECT_EQ(shaped.back().cluster, 2u);  // "ç" is two bytes
}
