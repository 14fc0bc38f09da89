// A UI font as the game names it ("CenturyGothic SDF") and the font file that serves it.
// The text widget hands it to the engine's text renderer; nothing here reads the file.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct FontAsset {
  std::string name;  // the resource name under "Fonts/"
  std::string file;  // the font file on this machine
  // Which face of a collection file to open: the language whose forms it draws
  // ("zh_CN", "ja", "ko", "zh_TW"); empty for a file of one face.
  std::string faceLanguage;
};

inline constexpr std::string_view kFontResourceFolder = "Fonts/";

// Loads "Fonts/" plus a font name: the asset when the name is one of the game's fonts and
// its file is there, else none.
std::shared_ptr<const FontAsset> LoadFontResource(std::string_view resourcePath);
