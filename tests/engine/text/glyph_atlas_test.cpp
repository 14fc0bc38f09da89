/*
 * Checks how the glyph atlas stores rasterised glyphs: a repeated request gives the same place, a
 * new glyph raises the version, and a full page leads to another without moving what is already
 * placed. Glyph numbers come from shaping real text, and the tests compare the returned page and
 * uv rectangles, reading the page's pixels in one case.
 */
#include "engine/graphics/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/text/font.h"
#include "test_fonts.h"

TEST(GlyphAtlas, RasterisesEachGlyphOnceAndSaysWhenItChanged) {
  const engine::Font* latin = test_fonts::Latin();
  REQUIRE_FONT(latin);
  engine::GlyphAtlas atlas;
  const std::uint32_t glyph = latin->Shape("Q").front().glyph;
  const std::uint64_t empty = atlas.Version();
  const engine::AtlasGlyph first = atlas.Glyph(*latin, glyph, 32);
  const std::uint64_t drawn = atlas.Version();
  EXPECT_GT(drawn, empty);
  EXPECT_EQ(atlas.Glyph(*latin, glyph, 32).uv, first.uv);
  EXPECT_EQ(atlas.Version(), drawn);
  EXPECT_EQ(atlas.GlyphCount(), 1u);
  // Another size is another glyph.
  EXPECT_GT(atlas.Glyph(*latin, glyph, 64).size.y, first.size.y);
  EXPECT_GT(atlas.Version(), drawn);
  // The coverage really is on the page, where the uv rect says.
  const engine::AtlasPage& page = atlas.Page(first.page);
  int inked = 0;
  for (int y = 0; y < first.size.y; ++y) {
    for (int x = 0; x < first.size.x; ++x) {
      // The uv rectangle is a fraction of the page, so times the page size it gives the glyph's
      // first pixel: 0.25 on a page of 512 would be pixel 128.
      const int px = static_cast<int>(first.uv.x * page.size) + x;
      const int py = static_cast<int>(first.uv.y * page.size) + y;
      // A pixel counts as inked above 128, about half of full coverage, so faint edges are left
      // out.
      inked += page.coverage[static_cast<size_t>(py) * page.size + px] > 128;
    }
  }
  EXPECT_GT(inked, first.size.x * first.size.y / 4);
}

TEST(GlyphAtlas, OpensANewPageWhenFullAndKeepsEarlierGlyphsWhereTheyWere) {
  const engine::Font* japanese = test_fonts::Cjk("ja");
  REQUIRE_FONT(japanese);
  constexpr int kSmallPage = 128;
  engine::GlyphAtlas atlas(kSmallPage);
  const auto glyphs = japanese->Shape("設定を保存しました次のチャレンジまで音楽提供日本語");
  std::vector<engine::AtlasGlyph> placed;
  for (const engine::ShapedGlyph& shaped : glyphs) {
    placed.push_back(atlas.Glyph(*japanese, shaped.glyph, 40));
  }
  EXPECT_GT(atlas.PageCount(), 1);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const engine::AtlasGlyph& again = atlas.Glyph(*japanese, glyphs[i].glyph, 40);
    EXPECT_EQ(again.page, placed[i].page);
    EXPECT_EQ(again.uv, placed[i].uv);
  }
  // No two glyphs on one page overlap.
  for (std::size_t i = 0; i < placed.size(); ++i) {
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      const auto& a = placed[i];
      const auto& b = placed[j];
      // The text repeats some characters, and a repeated glyph shares one place by design, so such
      // pairs are skipped.
      if (a.page != b.page || glyphs[i].glyph == glyphs[j].glyph) continue;
      // uv holds left, top, right and bottom in x, y, z and w. Two rectangles are apart when one
      // ends before the other begins on either axis, and touching edges pass.
      const bool apart =
          a.uv.z <= b.uv.x || b.uv.z <= a.uv.x || a.uv.w <= b.uv.y || b.uv.w <= a.uv.y;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }
}
