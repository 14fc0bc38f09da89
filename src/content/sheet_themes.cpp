/*
 * Unpacks each theme's list of RGB numbers into float colours and fills the theme table with them.
 */
#include "content/sheet_themes.h"

#include <cstdint>
#include <initializer_list>

namespace DataTypes {
namespace {

constexpr float kChannelMax = 255.0f;

// Red sits in the top byte of the 24 bits and blue in the lowest: 0xFF8000 gives 1.0, 128 / 255
// (about 0.502) and 0.0, with alpha fixed at 1.
glm::vec4 FromRgb(uint32_t rgb) {
  auto channel = [rgb](int shift) {
    return static_cast<float>((rgb >> shift) & 0xFFu) / kChannelMax;
  };
  return {channel(16), channel(8), channel(0), 1.0f};
}

Themes MakeTheme(const char* id, std::initializer_list<uint32_t> rgbs) {
  DTheme::Colors colors{};
  size_t i = 0;
  // Colours keep the order of the list, the first number going to slot 0.
  for (uint32_t rgb : rgbs) colors.at(i++) = FromRgb(rgb);
  return Themes(id, colors);
}

}  // namespace

SheetThemes::SheetThemes() : Sheet({"id", "Color[] allColors"}, kRowCount) {}

void SheetThemes::Init() {
#define QUIBBLY_THEME_ROW(getter, id, ...) MakeTheme(id, {__VA_ARGS__}),
  Fill({QUIBBLY_THEME_ROWS(QUIBBLY_THEME_ROW)});
#undef QUIBBLY_THEME_ROW
}

}  // namespace DataTypes
