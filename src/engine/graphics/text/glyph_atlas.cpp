#include "engine/graphics/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/graphics/text/font.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

// A blank pixel around each glyph, so that filtering never bleeds in a neighbour.
constexpr int kPaddingPixels = 1;
// A glyph may join a shelf up to this much taller than itself, so that sizes don't
// each open a shelf of their own.
constexpr int kShelfSlackPixels = 4;

std::uint64_t KeyOf(const Font& font, std::uint32_t glyph, int pixelSize) {
  return (static_cast<std::uint64_t>(font.Id()) << 32) |
         (static_cast<std::uint64_t>(glyph & 0xFFFF) << 16) |
         static_cast<std::uint64_t>(pixelSize & 0xFFFF);
}

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(pageSize) { AddPage(); }

const AtlasGlyph& GlyphAtlas::Glyph(const Font& font, std::uint32_t glyph, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const std::uint64_t key = KeyOf(font, glyph, pixelSize);
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

  GlyphBitmap bitmap = font.Rasterise(glyph, pixelSize);
  AtlasGlyph entry;
  entry.bearing = {bitmap.left, bitmap.top};
  glm::ivec2 at{0};
  if (bitmap.width > 0 && bitmap.height > 0) {
    if (!Place(bitmap.width, bitmap.height, entry.page, at)) {
      LogWarning("Glyph {} of {} at {} px is larger than an atlas page", glyph, font.FamilyName(),
                 pixelSize);
      return glyphs_[key] = entry;
    }
    AtlasPage& page = pages_[entry.page];
    for (int row = 0; row < bitmap.height; ++row) {
      std::memcpy(&page.coverage[static_cast<size_t>(at.y + row) * pageSize_ + at.x],
                  &bitmap.coverage[static_cast<size_t>(row) * bitmap.width],
                  static_cast<size_t>(bitmap.width));
    }
    ++page.version;
    ++version_;
    entry.size = {bitmap.width, bitmap.height};
    const float scale = 1.0f / static_cast<float>(pageSize_);
    entry.uv = glm::vec4(at.x, at.y, at.x + bitmap.width, at.y + bitmap.height) * scale;
  }
  return glyphs_[key] = entry;
}

bool GlyphAtlas::Place(int width, int height, int& page, glm::ivec2& at) {
  const int padded = std::max(width, height) + 2 * kPaddingPixels;
  if (padded > pageSize_) return false;
  // Only the newest page is filled: older ones are full for glyphs of this size or
  // larger, and looking through them all would make every new glyph slower.
  page = PageCount() - 1;
  if (PlaceOnPage(page, width, height, at)) return true;
  AddPage();
  page = PageCount() - 1;
  return PlaceOnPage(page, width, height, at);
}

bool GlyphAtlas::PlaceOnPage(int page, int width, int height, glm::ivec2& at) {
  PageSpace& space = space_[page];
  const int w = width + 2 * kPaddingPixels;
  const int h = height + 2 * kPaddingPixels;
  for (Shelf& shelf : space.shelves) {
    if (h <= shelf.height && h + kShelfSlackPixels >= shelf.height && shelf.x + w <= pageSize_) {
      at = {shelf.x + kPaddingPixels, shelf.y + kPaddingPixels};
      shelf.x += w;
      return true;
    }
  }
  if (space.nextShelfY + h > pageSize_ || w > pageSize_) return false;
  space.shelves.push_back(Shelf{space.nextShelfY, h, w});
  at = {kPaddingPixels, space.nextShelfY + kPaddingPixels};
  space.nextShelfY += h;
  return true;
}

void GlyphAtlas::AddPage() {
  AtlasPage page;
  page.size = pageSize_;
  page.coverage.assign(static_cast<size_t>(pageSize_) * pageSize_, 0);
  pages_.push_back(std::move(page));
  space_.emplace_back();
  ++version_;
}

}  // namespace engine
