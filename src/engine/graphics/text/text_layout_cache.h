// Laid-out texts kept for reuse, with the glyph atlas their quads point into. A label
// whose text, font, size and box don't change is laid out once; each later frame costs
// one hash lookup. The least recently used layouts go when the cache is full.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/graphics/text/glyph_atlas.h"
#include "engine/graphics/text/text_layout.h"

namespace engine {

class TextLayoutCache {
 public:
  static constexpr std::size_t kDefaultCapacity = 1024;

  explicit TextLayoutCache(std::size_t capacity = kDefaultCapacity,
                           int atlasPageSize = GlyphAtlas::kDefaultPageSize);

  // The layout of `request`, laid out now only when no equal request was seen lately.
  // The result stays valid after it leaves the cache.
  std::shared_ptr<const TextLayout> LayOut(const TextRequest& request);

  GlyphAtlas& Atlas() { return atlas_; }
  const GlyphAtlas& Atlas() const { return atlas_; }

  std::size_t Size() const { return entries_.size(); }
  std::size_t Hits() const { return hits_; }
  std::size_t Misses() const { return misses_; }

 private:
  struct Key {
    TextRequest request;
    std::uint32_t fontId = 0;  // a font reloaded at the same address is another font
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Entry {
    Key key;
    std::shared_ptr<const TextLayout> layout;
  };

  std::size_t capacity_;
  GlyphAtlas atlas_;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
  std::size_t hits_ = 0;
  std::size_t misses_ = 0;
};

}  // namespace engine
