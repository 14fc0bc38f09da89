#include "engine/widgets/ui_text_store.h"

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

  // White glyphs whose alpha is their coverage, so the vertex colour tints them.
  scratch_.assign(source.coverage.size() * 4, 255);
  for (std::size_t i = 0; i < source.coverage.size(); ++i) scratch_[i * 4 + 3] = source.coverage[i];
  glm::ivec2 size(source.size);
  if (uploaded.texture && uploaded.texture->Size() == size) {
    uploaded.texture->Update(scratch_);
  } else {
    uploaded.texture = Texture::FromPixels(size, scratch_);
  }
  uploaded.version = source.version;
  return uploaded.texture.get();
}

}  // namespace engine::ui
