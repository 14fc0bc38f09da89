/*
 * Opens a font file with FreeType, sets up a HarfBuzz font on the same face, and answers questions
 * about metrics, missing characters and glyph bitmaps. Open picks the face by language and fills
 * an Impl, which a Font is built around only when every check has passed, so the other methods
 * need no null checks. Metrics are stored in font units and turned into ems by emPerUnit.
 * Rasterise changes the shared face although it is const, so calls on one font must not overlap.
 */
#include "engine/graphics/text/font.h"

#include <hb-ft.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <array>
#include <atomic>
#include <cstring>

#include "engine/graphics/text/font_face.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

// The CJK collections name each face after the region it is drawn for ("... CJK SC").
struct CollectionFace {
  std::string_view languagePrefix;
  std::string_view familySuffix;
};
// Searched in order by prefix, so the longer Chinese entries must precede "zh": "zh_TW" would
// otherwise match it and get " SC". "zh_CN" falls through to "zh".
constexpr std::array kCollectionFaces = {
    CollectionFace{"zh_TW", " TC"}, CollectionFace{"zh_Hant", " TC"}, CollectionFace{"zh", " SC"},
    CollectionFace{"ja", " JP"},    CollectionFace{"ko", " KR"},
};

// Makes "zh-TW" match the table's "zh_TW"; the shaper is given this form too.
std::string Normalised(std::string_view language) {
  std::string out(language);
  for (char& c : out) {
    if (c == '-') c = '_';
  }
  return out;
}

std::string_view FamilySuffixFor(const std::string& language) {
  for (const auto& entry : kCollectionFaces) {
    if (language.starts_with(entry.languagePrefix)) return entry.familySuffix;
  }
  return {};
}

FreeTypeFace OpenFace(FT_Library library, const std::string& path, int index) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), index, &face) != 0) return nullptr;
  return FreeTypeFace(face);
}

// The first face whose family ends in `suffix`, or face 0.
int ChooseFace(FT_Library library, const std::string& path, std::string_view suffix) {
  FreeTypeFace first = OpenFace(library, path, 0);
  if (!first || first->num_faces < 2 || suffix.empty()) return 0;
  for (int index = 0; index < first->num_faces; ++index) {
    FreeTypeFace face = OpenFace(library, path, index);
    // A face that won't open or has no family name counts as "", which can't match, as the suffix
    // isn't empty here.
    std::string_view family = face && face->family_name ? face->family_name : "";
    if (family.ends_with(suffix)) return index;
  }
  return 0;
}

// The shaper draws a space of the right width for any space character the font lacks
// (French groups digits with a narrow no-break space), so those are never missing.
bool HasGlyph(FT_Face face, UChar32 c) {
  if (FT_Get_Char_Index(face, static_cast<FT_ULong>(c)) != 0) return true;
  return u_charType(c) == U_SPACE_SEPARATOR && FT_Get_Char_Index(face, ' ') != 0;
}

std::uint32_t NextFontId() {
  // Atomic, so fonts opened on different threads still get different ids. The glyph atlas builds
  // its keys from them.
  static std::atomic<std::uint32_t> next{1};
  return next++;
}

}  // namespace

std::unique_ptr<Font> Font::Open(const std::string& path, std::string_view language) {
  auto impl = std::make_unique<Impl>();
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    LogError("Could not start the font rasteriser for {}", path);
    return nullptr;
  }
  // Owned before any face is opened, so each early return below frees the face first and then the
  // library.
  impl->library.reset(library);
  impl->language = Normalised(language);
  impl->faceIndex = ChooseFace(library, path, FamilySuffixFor(impl->language));
  impl->face = OpenFace(library, path, impl->faceIndex);
  if (!impl->face || !FT_IS_SCALABLE(impl->face.get())) {
    LogError("Could not open font {}", path);
    return nullptr;
  }
  // Shape in font units, unhinted: the results then scale to any size exactly.
  hb_face_t* shapingFace = hb_ft_face_create_referenced(impl->face.get());
  impl->shaper.reset(hb_font_create(shapingFace));
  hb_face_destroy(shapingFace);  // the font holds its own reference
  hb_font_set_scale(impl->shaper.get(), impl->face->units_per_EM, impl->face->units_per_EM);
  impl->buffer.reset(hb_buffer_create());
  // With 1000 units to the em, an advance of 500 becomes 0.5 em.
  impl->emPerUnit = 1.0f / static_cast<float>(impl->face->units_per_EM);
  impl->family = impl->face->family_name ? impl->face->family_name : "";
  impl->id = NextFontId();
  return std::unique_ptr<Font>(new Font(std::move(impl)));
}

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::uint32_t Font::Id() const { return impl_->id; }
std::string_view Font::FamilyName() const { return impl_->family; }
std::string_view Font::Language() const { return impl_->language; }
int Font::FaceIndex() const { return impl_->faceIndex; }

float Font::Ascender() const { return impl_->face->ascender * impl_->emPerUnit; }
// FreeType counts a descender below the baseline as negative: -250 of 1000 units comes out as
// 0.25.
float Font::Descender() const { return -impl_->face->descender * impl_->emPerUnit; }
float Font::LineHeight() const { return impl_->face->height * impl_->emPerUnit; }

int Font::CountMissingCharacters(std::string_view utf8) const {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto length = static_cast<std::int32_t>(utf8.size());
  int missing = 0;
  for (std::int32_t at = 0; at < length;) {
    UChar32 c = 0;
    // Moves `at` past the character, malformed or not, so the loop always ends; a malformed one
    // sets c negative.
    U8_NEXT(bytes, at, length, c);
    if (c < 0) {
      ++missing;  // malformed UTF-8 shows as a missing glyph too
    } else if (c >= 0x20 && c != 0x7F && !HasGlyph(impl_->face.get(), c)) {
      ++missing;
    }
  }
  return missing;
}

GlyphBitmap Font::Rasterise(std::uint32_t glyph, int pixelSize) const {
  FT_Face face = impl_->face.get();
  GlyphBitmap out;
  // The size belongs to the face and lasts between calls. It is recorded only after FreeType
  // accepts it, so a refused size is tried again next time.
  if (impl_->pixelSize != pixelSize) {
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return out;
    impl_->pixelSize = pixelSize;
  }
  // Light hinting sharpens stems vertically only, so advances stay as shaped.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT) != 0 ||
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
    return out;
  }
  // This bitmap lives in the face's glyph slot and is overwritten by the next load, hence the
  // copy.
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.left = face->glyph->bitmap_left;
  out.top = face->glyph->bitmap_top;
  out.coverage.resize(static_cast<size_t>(out.width) * out.height);
  for (int row = 0; row < out.height; ++row) {
    // Copied by rows because FreeType may pad them: with width 5 and pitch 8, row 2 is read from
    // byte 16 and written at byte 10.
    std::memcpy(out.coverage.data() + static_cast<size_t>(row) * out.width,
                bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch,
                static_cast<size_t>(out.width));
  }
  return out;
}

}  // namespace engine
