/*
 * Opens the fonts that the build names through macros and keeps them for the whole process. Latin,
 * Cyrillic and Cjk go through Cached, which asks PathOf for the file on the first request only.
 */
#include "test_fonts.h"

#include <gtest/gtest.h>

#include <map>

namespace test_fonts {
namespace {

const engine::Font* Cached(const std::string& variable, std::string_view language) {
  static std::map<std::string, std::unique_ptr<engine::Font>> fonts;
  // The language is part of the key because one collection file gives a different face for each
  // language, as in "QUIBBLY_FONT_CJK/ja".
  const std::string key = variable + "/" + std::string(language);
  auto found = fonts.find(key);
  if (found == fonts.end()) {
    const std::string path = PathOf(variable);
    // A null from an unknown name or a failed open is stored too, so later calls return null
    // without trying again. The map keeps ownership, so callers must not delete the pointer.
    found = fonts.emplace(key, path.empty() ? nullptr : engine::Font::Open(path, language)).first;
  }
  return found->second.get();
}

}  // namespace

std::string PathOf(std::string_view variable) {
  if (variable == "QUIBBLY_FONT_LATIN") return QUIBBLY_FONT_LATIN;
  if (variable == "QUIBBLY_FONT_CYRILLIC") return QUIBBLY_FONT_CYRILLIC;
  if (variable == "QUIBBLY_FONT_CJK") return QUIBBLY_FONT_CJK;
  return {};
}

const engine::Font* Latin() { return Cached("QUIBBLY_FONT_LATIN", "en"); }
const engine::Font* Cyrillic() { return Cached("QUIBBLY_FONT_CYRILLIC", "ru"); }
const engine::Font* Cjk(std::string_view language) { return Cached("QUIBBLY_FONT_CJK", language); }

}  // namespace test_fonts
