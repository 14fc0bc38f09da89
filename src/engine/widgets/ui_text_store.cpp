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

  // One byte a pixel, read as white with that alpha, so the vertex colour tints it.
  glm::ivec2 size(source.size);
  if (uploaded.texture && uploaded.texture->Size() == size) {
    uploaded.texture->Update(source.coverage);
  } else {
    uploaded.texture = Texture::FromCoverage(size, source.coverage);
  }
  uploaded.version = source.version;
  return uploaded.texture.get();
}

}  // namespace engine::ui
