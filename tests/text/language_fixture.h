// A fresh launch with the language service bound to stand-ins: a device language, a font
// loader that counts its loads, a plain upper case and the copy table. Preferences are the
// game's own, kept in memory.
#pragma once

#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/encryptor.h"
#include "core/game_settings.h"
#include "engine/scene/log.h"
#include "engine/scene/service_store.h"
#include "text/font_asset.h"
#include "text/language_host.h"
#include "text/language_names.h"
#include "text/sheet_copy.h"

class LanguageFixture {
 public:
  static constexpr const char* kShippedKey = "f766d7317436e2042e38e5d0ef8cd752";

  LanguageFixture() {
    Encryptor::SetDefaultKey(kShippedKey);
    copy_.Init();
    logId_ = engine::AddLogListener([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    LanguageHost host;
    host.systemLanguage = [this] { return systemLanguage; };
    host.loadFont = [this](std::string_view path) -> std::shared_ptr<const FontAsset> {
      fontLoads.emplace_back(path);
      std::string name(path.substr(kFontResourceFolder.size()));
      if (missingFonts.count(name)) return nullptr;
      return std::make_shared<const FontAsset>(FontAsset{name, "/fonts/" + name, ""});
    };
    host.releaseUnusedAssets = [this] { ++releases; };
    // Enough for the texts the tests show; the device's culture rules are the engine's.
    host.upperCase = [](std::string_view text) {
      std::string upper(text);
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return upper;
    };
    host.findCopy = [this](std::string_view key) -> const DTranslation* { return copy_.Item(key); };
    BindLanguageHost(std::move(host));
  }
  ~LanguageFixture() { engine::RemoveLogListener(logId_); }

  // The language as the preference store holds it.
  static eLanguage Stored() { return GameSettings::GetPrefs("language", eLanguage::None); }

  std::string systemLanguage = "English";
  std::map<std::string, bool> missingFonts;
  std::vector<std::string> fontLoads;
  std::vector<std::string> errors;
  int releases = 0;

 private:
  engine::ScopedServiceStore services_;
  DataTypes::SheetCopy copy_;
  int logId_ = 0;
};
