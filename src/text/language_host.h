// What the language service asks of the engine and the tables: the device's language, the
// font resources, upper case and the copy table. All but the release of unused assets are
// bound from the start, and start-up binds that; tests bind their own.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/hook.h"

#include "text/font_asset.h"

class DTranslation;

// The device's system language by name ("Portuguese", "ChineseTraditional").
std::string DeviceSystemLanguage();
// Upper case under the device's current culture rules.
std::string DeviceUpperCase(std::string_view text);
// The copy table's row with that key, or none.
const DTranslation* FindCopyRow(std::string_view key);

struct LanguageHost {
  engine::Hook<std::string()> systemLanguage{"LanguageHost.systemLanguage", DeviceSystemLanguage};
  // Loads a font resource ("Fonts/" plus a name); none when it is not there.
  engine::Hook<std::shared_ptr<const FontAsset>(std::string_view path)> loadFont{
      "LanguageHost.loadFont", LoadFontResource};
  // Lets the engine free assets that nothing holds any more (the previous font).
  engine::Hook<void()> releaseUnusedAssets{"LanguageHost.releaseUnusedAssets"};
  engine::Hook<std::string(std::string_view text)> upperCase{"LanguageHost.upperCase",
                                                             DeviceUpperCase};
  // The copy table's row with that key, compared exactly; none when absent.
  engine::Hook<const DTranslation*(std::string_view key)> findCopy{"LanguageHost.findCopy",
                                                                   FindCopyRow};

  // Every call above, for the check that start-up binds them all.
  std::vector<engine::HookState> Calls() const {
    return {systemLanguage.State(), loadFont.State(), releaseUnusedAssets.State(),
            upperCase.State(), findCopy.State()};
  }
};

// The host of the running game; binding replaces it whole.
LanguageHost& CurrentLanguageHost();
void BindLanguageHost(LanguageHost host);
