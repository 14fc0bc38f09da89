// What the language service asks of the rest of the game: the device, the preference store,
// the languages table, the font resources, upper case and the copy table. The running game
// binds each one at start-up; tests bind their own.
#pragma once

#include "text/font_asset.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class DTranslation;

struct LanguageHost {
  // The device's language tag ("pt_BR.UTF-8"); empty when the device names none.
  std::function<std::string()> systemLocale;
  // The text stored under "language", none when nothing is stored.
  std::function<std::optional<std::string>()> readStoredLanguage;
  std::function<void(std::string_view name)> storeLanguage;
  // Loads a font resource ("Fonts/" plus a name); none when it is not there.
  std::function<std::shared_ptr<const FontAsset>(std::string_view path)> loadFont =
      LoadFontResource;
  // Lets the engine free assets that nothing holds any more (the previous font).
  std::function<void()> releaseUnusedAssets;
  // Upper case under the device's culture rules.
  std::function<std::string(std::string_view text)> upperCase;
  // The copy table's row with that key, compared exactly; none when absent.
  std::function<const DTranslation*(std::string_view key)> findCopy;
};

// The host of the running game; binding replaces it whole.
LanguageHost& CurrentLanguageHost();
void BindLanguageHost(LanguageHost host);
