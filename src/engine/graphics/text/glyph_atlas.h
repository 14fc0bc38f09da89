// Rasterised glyphs, packed into pages of 8-bit coverage for the renderer to upload as
// single-channel textures. Each glyph is rasterised once per font and pixel size, at the
// size it is shown at, so text stays sharp at any screen density. A full page is never
// rearranged: a new page opens, so every uv rect handed out stays valid.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Font;

struct AtlasPage {
  int size = 0;                        // width and height in pixels
  std::vector<std::uint8_t> coverage;  // size * size, rows top to bottom
  std::uint64_t version = 0;           // changes whenever a glyph is added to this page
};

struct AtlasGlyph {
  int page = 0;
  glm::vec4 uv{0};        // u0, v0 (top left), u1, v1 (bottom right), in 0..1
  glm::ivec2 size{0};     // pixels; zero for glyphs that draw nothing (spaces)
  glm::ivec2 bearing{0};  // left, top of the bitmap from the pen on the baseline (y up)
};

class GlyphAtlas {
 public:
  // Not a power of two, so that a page is the same kind of texture as the art to the
  // software rasteriser, and text shares draw calls with pictures at no extra cost.
  static constexpr int kDefaultPageSize = 1020;
  // Larger sizes would not pack usefully; they are drawn at this size and scaled.
  static constexpr int kMaxPixelSize = 256;

  explicit GlyphAtlas(int pageSize = kDefaultPageSize);

  // The glyph at `pixelSize` pixels to the em, rasterised and packed on first use.
  const AtlasGlyph& Glyph(const Font& font, std::uint32_t glyph, int pixelSize);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  const AtlasPage& Page(int index) const { return pages_[index]; }
  // Changes whenever any page changes or a page is added: compare it to re-upload.
  std::uint64_t Version() const { return version_; }
  // How many glyphs have been rasterised so far.
  std::size_t GlyphCount() const { return glyphs_.size(); }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int x = 0;  // next free column
  };
  struct PageSpace {
    std::vector<Shelf> shelves;
    int nextShelfY = 0;
  };

  bool Place(int width, int height, int& page, glm::ivec2& at);
  bool PlaceOnPage(int page, int width, int height, glm::ivec2& at);
  void AddPage();

  int pageSize_;
  std::vector<AtlasPage> pages_;
  std::vector<PageSpace> space_;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
