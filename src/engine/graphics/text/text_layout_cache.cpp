/*
 * Looks up finished layouts by request and font id. The list owns the entries in order of use, and
 * the map finds an entry's list node by key, so the two must change together. Eviction drops a
 * layout but leaves its glyphs in the atlas.
 */
#include "engine/graphics/text/text_layout_cache.h"

#include <bit>
#include <functional>
#include <string_view>

#include "engine/graphics/text/font.h"

namespace engine {
namespace {

void Mix(std::size_t& seed, std::size_t value) {
  seed ^= value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2);
}

void MixFloat(std::size_t& seed, float value) {
  // Equal keys must hash alike, and == treats both zeros as equal although their bits differ.
  Mix(seed, std::bit_cast<std::uint32_t>(value + 0.0f));  // -0 and +0 hash alike
}

}  // namespace

std::size_t TextLayoutCache::KeyHash::operator()(const Key& key) const {
  const TextRequest& r = key.request;
  std::size_t seed = std::hash<std::string_view>{}(r.text);
  Mix(seed, key.fontId);
  for (float value : {r.size, r.box.x, r.box.y, r.pixelsPerUnit, r.lineSpacing, r.colour.r,
                      r.colour.g, r.colour.b, r.colour.a}) {
    MixFloat(seed, value);
  }
  Mix(seed, static_cast<std::size_t>(r.horizontal) * 3 + static_cast<std::size_t>(r.vertical));
  Mix(seed, r.wrap);
  if (r.shrinkToFit) {
    MixFloat(seed, r.shrinkToFit->min);
    MixFloat(seed, r.shrinkToFit->max);
  }
  return seed;
}

// At least one entry, so eviction doesn't call back() on an empty list.
TextLayoutCache::TextLayoutCache(std::size_t capacity, int atlasPageSize)
    : capacity_(capacity > 0 ? capacity : 1), atlas_(atlasPageSize) {}

std::shared_ptr<const TextLayout> TextLayoutCache::LayOut(const TextRequest& request) {
  Key key{request, request.font ? request.font->Id() : 0};
  if (auto found = index_.find(key); found != index_.end()) {
    ++hits_;
    // Splicing moves the node without invalidating the iterator held in the map.
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->layout;
  }
  ++misses_;
  auto layout = std::make_shared<const TextLayout>(LayOutText(request, atlas_));
  if (entries_.size() >= capacity_) {
    // Erased first, because the key is read from the entry about to be popped.
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  entries_.push_front(Entry{key, layout});
  index_.emplace(std::move(key), entries_.begin());
  return layout;
}

}  // namespace engine
