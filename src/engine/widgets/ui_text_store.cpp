#include "engine/widgets/ui_text_store.h"

#include <cstring>

#include "engine/graphics/texture.h"

namespace engine::ui {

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
  const bool whole = !uploaded.texture || uploaded.texture->Size() != size ||
                     uploaded.coverage.size() != source.coverage.size();
  // A page of 1024 rows costs milliseconds to send whole; a new glyph changes a few rows.
  int top = 0, bottom = size.y;
  auto same = [&](int row) {
    const std::size_t at = rowBytes * static_cast<std::size_t>(row);
    return std::memcmp(source.coverage.data() + at, uploaded.coverage.data() + at, rowBytes) == 0;
  };
  if (!whole) {
    while (top < bottom && same(top)) ++top;
    while (bottom > top && same(bottom - 1)) --bottom;
  }
  // White glyphs whose alpha is their coverage, so the vertex colour tints them.
  const std::size_t first = rowBytes * static_cast<std::size_t>(top);
  const std::size_t end = rowBytes * static_cast<std::size_t>(bottom);
  scratch_.assign((end - first) * 4, 255);
  for (std::size_t i = first; i < end; ++i) scratch_[(i - first) * 4 + 3] = source.coverage[i];
  if (whole) {
    uploaded.texture = Texture::FromPixels(size, scratch_);
    uploaded.coverage = source.coverage;
  } else if (top < bottom) {
    uploaded.texture->UpdateRows(top, bottom - top, scratch_);
    std::memcpy(uploaded.coverage.data() + first, source.coverage.data() + first, end - first);
  }
  uploaded.version = source.version;
  return uploaded.texture.get();
}

}  // namespace engine::ui
