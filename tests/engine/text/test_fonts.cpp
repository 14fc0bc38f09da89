#include "test_fonts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace test_fonts {
namespace {

std::string FromCMakeCache(std::string_view variable) {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) folder = std::filesystem::current_path();
  for (folder = folder.parent_path(); !folder.empty(); folder = folder.parent_path()) {
    std::ifstream cache(folder / "CMakeCache.txt");
    const std::string prefix = std::string(variable) + ":";
    for (std::string line; cache && std::getline(cache, line);) {
      if (!line.starts_with(prefix)) continue;
      const std::size_t equals = line.find('=');
      if (equals != std::string::npos) return line.substr(equals + 1);
    }
    if (cache || folder == folder.root_path()) break;
  }
  return {};
}

const engine::Font* Cached(const std::string& variable, std::string_view language) {
  static std::map<std::string, std::unique_ptr<engine::Font>> fonts;
  const std::string key = variable + "/" + std::string(language);
  auto found = fonts.find(key);
  if (found == fonts.end()) {
    const std::string path = PathOf(variable);
    found = fonts.emplace(key, path.empty() ? nullptr : engine::Font::Open(path, language)).first;
  }
  return found->second.get();
}

}  // namespace

std::string PathOf(std::string_view variable) {
  if (const char* value = std::getenv(std::string(variable).c_str()); value && *value) {
    return value;
  }
  std::string path = FromCMakeCache(variable);
  return std::filesystem::exists(path) ? path : std::string();
}

const engine::Font* Latin() { return Cached("QUIBBLY_FONT_LATIN", "en"); }
const engine::Font* Cyrillic() { return Cached("QUIBBLY_FONT_CYRILLIC", "ru"); }
const engine::Font* Cjk(std::string_view language) { return Cached("QUIBBLY_FONT_CJK", language); }

}  // namespace test_fonts
