// What the language service asks of the engine and the tables: the device's language, the
// font resources, upper case and the copy table. All but the release of unused assets are
// bound from the start, and the game binds that one; tests bind their own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "text/font_asset.h"

class DTranslation;

// The device's system language by name ("Portuguese", "ChineseTraditional").
std::string DeviceSystemLanguage();
// Upper case under the device's current culture rules.
std::string DeviceUpperCase(std::string_view text);
// The copy table's row with that key, or none.
const DTranslation* FindCopyRow(std::string_view key);

struct LanguageHost {
  std::function<std::string()> systemLanguage = DeviceSystemLanguage;
  // Loads a font resource ("Fonts/" plus a name); none when it is not there.
  std::function<std::shared_ptr<const FontAsset>(std::string_view path)> loadFont =
      LoadFontResource;
  // Lets the engine free assets that nothing holds any more (the previous font).
  std::function<void()> releaseUnusedAssets;
  std::function<std::string(std::string_view text)> upperCase = DeviceUpperCase;
  // The copy table's row with that key, compared exactly; none when absent.
  std::function<const DTranslation*(std::string_view key)> findCopy = FindCopyRow;
};

// The host of the running game; binding replaces it whole.
LanguageHost& CurrentLanguageHost();
void BindLanguageHost(LanguageHost host);
