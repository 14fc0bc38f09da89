// Laying out a text inside a box: shaped, wrapped at the language's break points,
// aligned, optionally shrunk to fit, and turned into glyph quads for the renderer.
// Positions are in box units with the origin at the box's top-left corner, x to the
// right and y downward; `pixelsPerUnit` says how many screen pixels a unit covers, so
// that glyphs are rasterised at the size they are shown at.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Font;
class GlyphAtlas;

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct SizeRange {
  float min = 0;
  float max = 0;
  bool operator==(const SizeRange&) const = default;
};

struct TextRequest {
  std::string text;  // UTF-8; "\n" starts a new line
  const Font* font = nullptr;
  float size = 32;   // the em size, in box units
  glm::vec2 box{0};  // a zero width never wraps; a zero height never overflows
  float pixelsPerUnit = 1;
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  bool wrap = true;
  float lineSpacing = 1;  // times the font's own line height
  // When set, `size` is ignored: the largest size in the range whose text fits the box.
  std::optional<SizeRange> shrinkToFit;
  glm::vec4 colour{1};
  bool operator==(const TextRequest&) const = default;
};

struct GlyphQuad {
  glm::vec2 min{0};  // top-left corner in box units
  glm::vec2 max{0};  // bottom-right corner
  glm::vec4 uv{0};   // u0, v0, u1, v1 on the atlas page
  int page = 0;
  glm::vec4 colour{1};
};

// One laid-out line: the bytes of the request's text it shows, trailing spaces included.
struct LayoutLine {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;  // box units, without trailing spaces
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  std::vector<LayoutLine> lines;
  glm::vec2 size{0};       // the laid-out text's width and height, in box units
  float fontSize = 0;      // the size used: the chosen one when shrinking to fit
  int missingGlyphs = 0;   // characters drawn as the font's "missing glyph" box
  bool overflows = false;  // wider or taller than the box even so
};

// Lays the text out, rasterising any glyphs the atlas lacks. Sizes are rounded to whole
// pixels, so that each glyph is drawn at the size it was rasterised at.
TextLayout LayOutText(const TextRequest& request, GlyphAtlas& atlas);

}  // namespace engine
