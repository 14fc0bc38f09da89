// Inside of engine::Font: the FreeType face and HarfBuzz font behind it, each held by a
// handle that frees it. Included only by the font's own .cpp files.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <memory>
#include <string>

#include "engine/graphics/text/font.h"

namespace engine {

struct FreeTypeLibraryDeleter {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FreeTypeFaceDeleter {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
struct HarfBuzzFontDeleter {
  void operator()(hb_font_t* font) const { hb_font_destroy(font); }
};
struct HarfBuzzBufferDeleter {
  void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

using FreeTypeLibrary = std::unique_ptr<FT_LibraryRec_, FreeTypeLibraryDeleter>;
using FreeTypeFace = std::unique_ptr<FT_FaceRec_, FreeTypeFaceDeleter>;
using HarfBuzzFont = std::unique_ptr<hb_font_t, HarfBuzzFontDeleter>;
using HarfBuzzBuffer = std::unique_ptr<hb_buffer_t, HarfBuzzBufferDeleter>;

struct Font::Impl {
  // Declared in the order they must be made; destroyed in reverse.
  FreeTypeLibrary library;
  FreeTypeFace face;
  HarfBuzzFont shaper;
  HarfBuzzBuffer buffer;  // reused by every shaping call
  std::uint32_t id = 0;
  int faceIndex = 0;
  int pixelSize = 0;  // the size the face is set to, so that repeated sizes cost nothing
  std::string family;
  std::string language;
  float emPerUnit = 1;
};

}  // namespace engine
