// The game's three fonts for the text tests, where the build found them. The build
// requires the fonts, so a missing one fails the test.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/text/font.h"

namespace test_fonts {

// "QUIBBLY_FONT_LATIN", "QUIBBLY_FONT_CYRILLIC" or "QUIBBLY_FONT_CJK"; empty when unknown.
std::string PathOf(std::string_view variable);

// Opened once per process and kept: opening the CJK collection is not free.
const engine::Font* Latin();
const engine::Font* Cyrillic();
const engine::Font* Cjk(std::string_view language);  // "ja", "zh_CN", "zh_TW", "ko"

}  // namespace test_fonts

#define REQUIRE_FONT(font) ASSERT_NE((font), nullptr) << "font not found: " #font
