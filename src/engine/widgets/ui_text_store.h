// What every text on the canvases shares, kept in the running engine's store: the
// cache of laid-out texts with its glyph atlas, the textures the atlas pages are
// uploaded to, and the game's source of the current UI font.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/graphics/text/text_layout_cache.h"

namespace engine {
class Font;
class Texture;
}  // namespace engine

namespace engine::ui {

struct UITextStore {
  UITextStore();
  ~UITextStore();
  UITextStore(const UITextStore&) = delete;
  UITextStore& operator=(const UITextStore&) = delete;

  TextLayoutCache layouts;
  // The font that texts following the language take; set by the game.
  std::function<const Font*()> currentFont;

  // The texture of an atlas page, brought up to date when the page has changed: only
  // the rows that new glyphs took are sent again. Needs a current drawing context.
  const Texture* PageTexture(int page);

 private:
  struct Uploaded {
    std::unique_ptr<Texture> texture;
    std::uint64_t version = 0;
    std::vector<std::uint8_t> coverage;  // as sent, to find the rows that changed since
  };
  std::vector<Uploaded> pages_;
};

}  // namespace engine::ui
