// The game's UI fonts by resource name. The Latin one keeps the name the languages table
// gives it; the CJK names pick the regional face of the one collection file, so that each
// language draws its own forms of the shared ideographs.
#include "text/font_asset.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "core/game_files.h"

namespace {

struct FontEntry {
  std::string_view name;
  std::string_view file;
  std::string_view faceLanguage;
};

constexpr std::array kFonts = {
    FontEntry{"CenturyGothic SDF", QUIBBLY_FONT_LATIN, ""},
    FontEntry{"DejaVuSans SDF", QUIBBLY_FONT_CYRILLIC, ""},
    FontEntry{"NotoSansCJKsc-Bold SDF", QUIBBLY_FONT_CJK, "zh_CN"},
    FontEntry{"NotoSansCJKjp-Bold SDF", QUIBBLY_FONT_CJK, "ja"},
    FontEntry{"NotoSansCJKkr-Bold SDF", QUIBBLY_FONT_CJK, "ko"},
    FontEntry{"NotoSansCJKtc-Bold SDF", QUIBBLY_FONT_CJK, "zh_TW"},
};

}  // namespace

std::shared_ptr<const FontAsset> LoadFontResource(std::string_view resourcePath) {
  if (!resourcePath.starts_with(kFontResourceFolder)) return nullptr;
  std::string_view name = resourcePath.substr(kFontResourceFolder.size());
  for (const FontEntry& entry : kFonts) {
    if (entry.name != name) continue;
    std::string file = GameFiles::FontFile(std::string(entry.file));
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    return std::make_shared<const FontAsset>(
        FontAsset{std::string(entry.name), file, std::string(entry.faceLanguage)});
  }
  return nullptr;
}
