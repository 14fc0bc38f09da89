// A font face loaded from a file, ready to shape text and to rasterise glyphs. The
// layout and the glyph atlas work from it; nothing here draws.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One glyph of shaped text. Advances and offsets are in ems (multiply by the font size);
// `cluster` is the byte offset in the shaped text of the character it came from.
struct ShapedGlyph {
  std::uint32_t glyph = 0;  // 0 is the font's "missing glyph"
  std::uint32_t cluster = 0;
  float advance = 0;
  float offsetX = 0;
  float offsetY = 0;  // upward
};

// 8-bit coverage of one glyph at one pixel size. `left` and `top` place its top-left
// corner relative to the pen position on the baseline (y upward).
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> coverage;  // width * height, rows top to bottom
};

class Font {
 public:
  // Opens the font file at `path`. In a collection of faces (the CJK fonts) the face
  // made for `language` is chosen: simplified Chinese for "zh_CN", traditional for
  // "zh_TW", Japanese for "ja", Korean for "ko"; the first face otherwise. The language
  // also steers shaping and line breaks. Returns none, with an error logged, on failure.
  static std::unique_ptr<Font> Open(const std::string& path, std::string_view language = {});

  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  // Unique to this load, never reused, so cached glyphs of a closed font can't be mistaken.
  std::uint32_t Id() const;
  std::string_view FamilyName() const;
  std::string_view Language() const;
  int FaceIndex() const;

  // Vertical metrics in ems: ascender above the baseline, descender below (positive), and
  // the distance between baselines of single-spaced lines.
  float Ascender() const;
  float Descender() const;
  float LineHeight() const;

  // How many characters of the UTF-8 text have no glyph in this face (line breaks and
  // other control characters need none). A lookup per character; no shaping.
  int CountMissingCharacters(std::string_view utf8) const;
  bool HasGlyphsFor(std::string_view utf8) const { return CountMissingCharacters(utf8) == 0; }

  // Shapes one line of UTF-8 text (no line breaks) left to right, with kerning, ligatures
  // and marks placed; runs of different scripts are shaped each with its own rules.
  std::vector<ShapedGlyph> Shape(std::string_view utf8) const;

  // The glyph's coverage at `pixelSize` pixels to the em.
  GlyphBitmap Rasterise(std::uint32_t glyph, int pixelSize) const;

  struct Impl;

 private:
  explicit Font(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
