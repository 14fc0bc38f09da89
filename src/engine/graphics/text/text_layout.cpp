/*
 * Turns a text request into positioned glyph quads in stages. The text is split at newlines, and
 * each paragraph is shaped once and cut into segments measured in ems, so that wrapping and
 * fitting can be repeated at several sizes without shaping again. Once a size is settled, the
 * quads are emitted, and only then is the atlas asked for glyphs. Lines point into the paragraph
 * vector, so that vector must stay alive and unchanged from the first wrap until the layout is
 * finished.
 */
#include "engine/graphics/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/graphics/text/font.h"
#include "engine/graphics/text/glyph_atlas.h"
#include "engine/graphics/text/line_breaks.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

// Room for rounding when comparing a measured size with the box.
constexpr float kFitToleranceUnits = 1e-3f;
// Keeps the divisions by pixels per unit away from zero when a request passes zero or a negative
// density.
constexpr float kMinPixelsPerUnit = 1e-3f;
constexpr std::string_view kIdeographicSpace = "\u3000";

// A piece of a paragraph between two break opportunities; widths in ems.
struct Segment {
  std::size_t firstGlyph = 0;
  std::size_t endGlyph = 0;
  float width = 0;
  float trailingSpace = 0;  // not counted when the segment ends a line
};

struct Paragraph {
  std::size_t offset = 0;  // of its first byte in the whole text
  std::size_t length = 0;
  std::vector<ShapedGlyph> glyphs;
  std::vector<Segment> segments;
};

// A run of glyphs from firstGlyph up to but not including endGlyph; equal values mean a blank
// line. The paragraph is borrowed, not owned.
struct Line {
  const Paragraph* paragraph = nullptr;
  std::size_t firstGlyph = 0;
  std::size_t endGlyph = 0;
  float width = 0;  // ems, without trailing spaces
};

// The ideographic space takes several bytes in UTF-8, so it is matched as a prefix and not as one
// char. `at` must lie inside the text.
bool IsSpaceAt(std::string_view text, std::size_t at) {
  return text[at] == ' ' || text[at] == '\t' || text.substr(at).starts_with(kIdeographicSpace);
}

// Returns at least one view, even for an empty text: "a\n\nb" gives three paragraphs, the middle
// one empty, and "a\n" gives two. FitAt relies on this when it subtracts one from the line count.
// The views point into the caller's text.
std::vector<std::string_view> SplitParagraphs(std::string_view text) {
  std::vector<std::string_view> out;
  for (std::size_t start = 0;;) {
    std::size_t end = text.find('\n', start);
    // With no newline left, `end` is npos and the count is huge, which substr cuts to the rest of
    // the text.
    std::string_view paragraph = text.substr(start, end - start);
    if (paragraph.ends_with('\r')) paragraph.remove_suffix(1);
    out.push_back(paragraph);
    if (end == std::string_view::npos) return out;
    start = end + 1;
  }
}

// `text` must be a view into `whole`, because the offset is the distance between their data
// pointers.
Paragraph Prepare(std::string_view whole, std::string_view text, const Font& font) {
  Paragraph paragraph;
  paragraph.offset = static_cast<std::size_t>(text.data() - whole.data());
  paragraph.length = text.size();
  paragraph.glyphs = font.Shape(text);
  // A blank paragraph keeps no segments; Wrap still gives it a line, so blank lines take up
  // height.
  if (paragraph.glyphs.empty()) return paragraph;
  const std::vector<std::size_t> breaks = LineBreakOpportunities(text, font.Language());
  // A glyph belongs to the segment after the last break at or before its character.
  std::size_t breaksPassed = 0;
  Segment segment;
  for (std::size_t i = 0; i < paragraph.glyphs.size(); ++i) {
    const ShapedGlyph& glyph = paragraph.glyphs[i];
    // With one glyph per byte, "ab cd" has breaks 3 and 5. The glyph at byte 3 passes the first
    // break, which closes the segment of glyphs 0 to 2 and opens another at 3. No glyph reaches
    // break 5, so the last segment is added after the loop. A break inside a ligature splits
    // nothing, since the glyph has one cluster.
    const std::size_t before = breaksPassed;
    while (breaksPassed < breaks.size() && breaks[breaksPassed] <= glyph.cluster) ++breaksPassed;
    if (i > 0 && breaksPassed != before) {
      segment.endGlyph = i;
      paragraph.segments.push_back(segment);
      segment = Segment{i, i, 0, 0};
    }
    segment.width += glyph.advance;
    // Any visible glyph resets the sum, so only the run of spaces at the segment's end remains.
    // Advances of 0.5 for a letter and 0.25 for each of two spaces give width 1.0 and
    // trailingSpace 0.5.
    segment.trailingSpace =
        IsSpaceAt(text, glyph.cluster) ? segment.trailingSpace + glyph.advance : 0;
  }
  segment.endGlyph = paragraph.glyphs.size();
  paragraph.segments.push_back(segment);
  return paragraph;
}

// Greedy wrapping: each segment goes on the current line unless its visible part would
// pass the width. A segment wider than the whole line gets a line of its own.
std::vector<Line> Wrap(const std::vector<Paragraph>& paragraphs, float maxWidthEms) {
  std::vector<Line> lines;
  for (const Paragraph& paragraph : paragraphs) {
    Line line{&paragraph, 0, 0, 0};
    float width = 0;
    for (const Segment& segment : paragraph.segments) {
      // A limit of 0 turns wrapping off. The check that the line already holds glyphs stops an
      // oversized segment from leaving an empty line before it. With a limit of 6 and segments 3
      // wide, 0.25 of it space, the second fits (5.75) and the third (8.75) starts a new line.
      const bool full = maxWidthEms > 0 && line.endGlyph > line.firstGlyph &&
                        width + segment.width - segment.trailingSpace > maxWidthEms;
      if (full) {
        lines.push_back(line);
        line = Line{&paragraph, segment.firstGlyph, segment.firstGlyph, 0};
        width = 0;
      }
      width += segment.width;
      line.endGlyph = segment.endGlyph;
      // The running width keeps the spaces, since a following segment starts after them; only the
      // line's reported width leaves them out.
      line.width = width - segment.trailingSpace;
    }
    lines.push_back(line);
  }
  return lines;
}

struct Fitting {
  std::vector<Line> lines;
  float size = 0;  // box units
  glm::vec2 measured{0};
  bool fits = false;
};

// Segment widths are in ems, so the box is converted to ems for wrapping: a box 320 wide holds 10
// ems at size 32 and 20 at size 16.
Fitting FitAt(const std::vector<Paragraph>& paragraphs, const TextRequest& request,
              const Font& font, float size) {
  Fitting fitting;
  fitting.size = size;
  const bool wraps = request.wrap && request.box.x > 0;
  fitting.lines = Wrap(paragraphs, wraps ? request.box.x / size : 0);
  float widest = 0;
  for (const Line& line : fitting.lines) widest = std::max(widest, line.width);
  const float lineAdvance = font.LineHeight() * request.lineSpacing;
  const auto extraLines = static_cast<float>(fitting.lines.size() - 1);
  // The first line counts ascender plus descender, and each further line adds one line advance.
  // With 0.75, 0.25, an advance of 1.25 and three lines at size 32, the height is 3.5 * 32 = 112.
  fitting.measured =
      glm::vec2(widest, font.Ascender() + font.Descender() + extraLines * lineAdvance) * size;
  fitting.fits = (request.box.x <= 0 || fitting.measured.x <= request.box.x + kFitToleranceUnits) &&
                 (request.box.y <= 0 || fitting.measured.y <= request.box.y + kFitToleranceUnits);
  return fitting;
}

// The largest whole-pixel size in the range that fits, or the smallest when none does.
Fitting ShrinkToFit(const std::vector<Paragraph>& paragraphs, const TextRequest& request,
                    const Font& font, float pixelsPerUnit) {
  // The caller must have checked that shrinkToFit is set. Rounding inward keeps the whole-pixel
  // sizes inside the range: 10 to 20.5 units at 1.5 pixels per unit gives 15 to 30. If no whole
  // size lies between, both ends become `low`.
  const SizeRange range = *request.shrinkToFit;
  int low = std::max(1, static_cast<int>(std::ceil(range.min * pixelsPerUnit)));
  int high = std::max(low, static_cast<int>(std::floor(range.max * pixelsPerUnit)));
  auto fitAt = [&](int pixels) {
    return FitAt(paragraphs, request, font, static_cast<float>(pixels) / pixelsPerUnit);
  };
  Fitting best = fitAt(high);
  if (best.fits) return best;
  Fitting smallest = fitAt(low);
  if (!smallest.fits) return smallest;
  // Must be set before the loop, which doesn't run at all when low and high are neighbours.
  best = std::move(smallest);
  // Halving the gap works because a text that fits at one size also fits at the smaller ones. From
  // 10 and 30 it tries 20, then 15 or 25.
  while (high - low > 1) {  // low fits, high doesn't
    const int middle = low + (high - low) / 2;
    Fitting tried = fitAt(middle);
    if (tried.fits) {
      low = middle;
      best = std::move(tried);
    } else {
      high = middle;
    }
  }
  return best;
}

// Converts glyph positions back to bytes of the whole text. One past the last glyph has no
// cluster, so the paragraph's length stands in: in "ab\ncd" the second line runs from 3 to 5, and
// the newline belongs to neither line.
LayoutLine LineOf(const Line& line, float size) {
  const Paragraph& paragraph = *line.paragraph;
  const auto clusterOf = [&](std::size_t glyph) {
    return glyph < paragraph.glyphs.size() ? paragraph.glyphs[glyph].cluster : paragraph.length;
  };
  return LayoutLine{paragraph.offset + clusterOf(line.firstGlyph),
                    paragraph.offset + clusterOf(line.endGlyph), line.width * size};
}

// Serves both alignment enums, whose values run start, middle, end. Space 100 with 60 used gives
// 0, 20 or 40; with 120 used, centring gives -10, so the excess spills evenly over both sides.
float AlignOffset(float space, float used, int align) {
  return align == 0 ? 0 : align == 1 ? (space - used) * 0.5f : space - used;
}

void EmitQuads(const Fitting& fitting, const TextRequest& request, float pixelsPerUnit,
               GlyphAtlas& atlas, TextLayout& out) {
  const Font& font = *request.font;
  const float size = fitting.size;
  const int pixelSize = std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
  // Above the atlas limit the bitmap is enlarged instead: 512 pixels wanted gives a raster size of
  // 256 and a glyphScale of 2.
  const int rasterSize = std::min(pixelSize, GlyphAtlas::kMaxPixelSize);
  const float glyphScale = static_cast<float>(pixelSize) / static_cast<float>(rasterSize);
  // An axis without a limit aligns within the measured text, so shorter lines are still centred or
  // right-aligned against the widest one.
  const float boxWidth = request.box.x > 0 ? request.box.x : fitting.measured.x;
  const float boxHeight = request.box.y > 0 ? request.box.y : fitting.measured.y;
  const float top = AlignOffset(boxHeight, fitting.measured.y, static_cast<int>(request.vertical));
  const float lineAdvance = font.LineHeight() * request.lineSpacing * size;

  for (std::size_t index = 0; index < fitting.lines.size(); ++index) {
    const Line& line = fitting.lines[index];
    const float left =
        AlignOffset(boxWidth, line.width * size, static_cast<int>(request.horizontal));
    const float baseline = top + font.Ascender() * size + static_cast<float>(index) * lineAdvance;
    // Rounded once per line, so all its glyphs share one baseline.
    const float baselinePixels = std::round(baseline * pixelsPerUnit);
    // In ems and left unrounded, so the rounding of each glyph's origin doesn't add up along the
    // line.
    float pen = 0;
    for (std::size_t i = line.firstGlyph; i < line.endGlyph; ++i) {
      const ShapedGlyph& shaped = line.paragraph->glyphs[i];
      // Glyph 0 is the font's missing-glyph box; it is counted and still drawn.
      if (shaped.glyph == 0) ++out.missingGlyphs;
      const AtlasGlyph& glyph = atlas.Glyph(font, shaped.glyph, rasterSize);
      if (glyph.size.x > 0) {
        // Whole pixels for each glyph's origin keep its stems on the pixel grid.
        const float x = std::round((left + (pen + shaped.offsetX) * size) * pixelsPerUnit) +
                        static_cast<float>(glyph.bearing.x) * glyphScale;
        const float y = baselinePixels - std::round(shaped.offsetY * size * pixelsPerUnit) -
                        static_cast<float>(glyph.bearing.y) * glyphScale;
        GlyphQuad quad;
        quad.min = glm::vec2(x, y) / pixelsPerUnit;
        quad.max = quad.min + glm::vec2(glyph.size) * glyphScale / pixelsPerUnit;
        quad.uv = glyph.uv;
        quad.page = glyph.page;
        quad.colour = request.colour;
        out.quads.push_back(quad);
      }
      pen += shaped.advance;
    }
  }
}

}  // namespace

TextLayout LayOutText(const TextRequest& request, GlyphAtlas& atlas) {
  TextLayout out;
  if (!request.font) {
    LogError("Text \"{}\" has no font to lay it out with", request.text);
    return out;
  }
  const float pixelsPerUnit = std::max(request.pixelsPerUnit, kMinPixelsPerUnit);
  std::vector<Paragraph> paragraphs;
  for (std::string_view text : SplitParagraphs(request.text)) {
    paragraphs.push_back(Prepare(request.text, text, *request.font));
  }
  Fitting fitting;
  if (request.shrinkToFit) {
    fitting = ShrinkToFit(paragraphs, request, *request.font, pixelsPerUnit);
  } else {
    // The size is snapped to whole pixels before wrapping, so the measurements match what is
    // drawn. Size 10 at 1.25 pixels per unit is 12.5 pixels, rounded to 13, and the layout reports
    // a fontSize of 10.4.
    const float pixels = std::max(1.0f, std::round(request.size * pixelsPerUnit));
    fitting = FitAt(paragraphs, request, *request.font, pixels / pixelsPerUnit);
  }
  EmitQuads(fitting, request, pixelsPerUnit, atlas, out);
  out.size = fitting.measured;
  out.fontSize = fitting.size;
  for (const Line& line : fitting.lines) out.lines.push_back(LineOf(line, fitting.size));
  out.overflows = !fitting.fits;
  return out;
}

}  // namespace engine
