/*
 * Each atlas page has a texture and a copy of the bytes last sent to it. PageTexture first
 * compares versions; if they differ, it compares the rows with the copy and uploads the band from
 * the first changed row to the last.
 */
#include "engine/widgets/ui_text_store.h"

#include <cstring>

#include "engine/graphics/texture.h"

namespace engine::ui {

// Defined here, where Texture is a complete type, because the unique_ptr in Uploaded has to be
// able to delete it.
UITextStore::UITextStore() = default;
UITextStore::~UITextStore() = default;

const Texture* UITextStore::PageTexture(int page) {
  const GlyphAtlas& atlas = layouts.Atlas();
  if (page < 0 || page >= atlas.PageCount()) return nullptr;
  if (static_cast<int>(pages_.size()) <= page) pages_.resize(page + 1);
  const AtlasPage& source = atlas.Page(page);
  Uploaded& uploaded = pages_[page];
  if (uploaded.texture && uploaded.version == source.version) return uploaded.texture.get();

  const glm::ivec2 size(source.size);
  const auto rowBytes = static_cast<std::size_t>(source.size);
  // Without a copy of the same size there is nothing to compare row by row, so the page goes
  // whole.
  const bool whole = !uploaded.texture || uploaded.texture->Size() != size ||
                     uploaded.coverage.size() != source.coverage.size();
  // A page of a thousand rows costs milliseconds to send whole; a new glyph changes a few.
  int top = 0, bottom = size.y;
  auto same = [&](int row) {
    const std::size_t at = rowBytes * static_cast<std::size_t>(row);
    return std::memcmp(source.coverage.data() + at, uploaded.coverage.data() + at, rowBytes) == 0;
  };
  // If only rows 10 and 14 changed, top ends at 10 and bottom at 15, and the rows between go
  // along. If none did, the two meet and only the version is updated.
  if (!whole) {
    while (top < bottom && same(top)) ++top;
    while (bottom > top && same(bottom - 1)) --bottom;
  }
  // One byte a pixel, read as white with that alpha, so the vertex colour tints it.
  if (whole) {
    uploaded.texture = Texture::FromCoverage(size, source.coverage);
    uploaded.coverage = source.coverage;
  } else if (top < bottom) {
    const std::size_t first = rowBytes * static_cast<std::size_t>(top);
    const std::size_t end = rowBytes * static_cast<std::size_t>(bottom);
    const std::span<const std::uint8_t> band(source.coverage.data() + first, end - first);
    uploaded.texture->UpdateRows(top, bottom - top, band);
    std::memcpy(uploaded.coverage.data() + first, band.data(), band.size());
  }
  uploaded.version = source.version;
  return uploaded.texture.get();
}

}  // namespace engine::ui
