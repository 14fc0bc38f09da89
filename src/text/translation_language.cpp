// The service half of DTranslation: the current language, its font and the refresh of
// every translated text.
#include "content/sheet_languages.h"
#include "core/data.h"
#include "core/game_settings.h"
#include "engine/scene/log.h"
#include "text/language_names.h"
#include "text/language_state.h"
#include "text/system_language.h"
#include "text/translated_text_registry.h"
#include "text/translation.h"

#include <string>

namespace {

// Accepts 0 to kLanguageCount - 1, the same range DEBUG_CycleLanguages wraps round in.
bool IsDisplayLanguage(eLanguage language) {
  int value = static_cast<int>(language);
  return value >= 0 && value < kLanguageCount;
}

constexpr const char* kLanguageKey = "language";

eLanguage ChosenFromSystem(const LanguageHost& host) {
  return DisplayLanguageForSystem(host.systemLanguage());
}

// Loads the font when it differs from the loaded one; true when a new font came in.
bool LoadFontIfNew(LanguageState& state, const std::string& fontName) {
  if (state.fontAsset && state.fontAsset->name == fontName) return false;
  std::string path = std::string(kFontResourceFolder) + fontName;
  // A failed load leaves the font already held in place, so the state never swaps a font for
  // nothing.
  std::shared_ptr<const FontAsset> loaded = state.host.loadFont(path);
  if (!loaded) {
    engine::LogError("Could not find font asset {}", fontName);
    return false;
  }
  state.fontAsset = std::move(loaded);
  return true;
}

}  // namespace

// Read from the preferences on each call, with no copy kept here; None when nothing is stored.
eLanguage DTranslation::Language() { return GameSettings::GetPrefs(kLanguageKey, eLanguage::None); }

// Stores the value only. Loading the font and refreshing the texts is left to SetLanguage.
void DTranslation::SetStoredLanguage(eLanguage language) {
  GameSettings::SetPrefs(kLanguageKey, language);
}

// Both None and a value out of range end as the system's language. The choice is stored before any
// refresh, because the refreshed elements read it back through Language().
void DTranslation::SetLanguage(eLanguage language) {
  LanguageState& state = CurrentLanguageState();
  if (language != eLanguage::None && !IsDisplayLanguage(language)) {
    engine::LogError("Not a display language: {}", static_cast<int>(language));
    language = eLanguage::None;
  }
  if (language == eLanguage::None) language = ChosenFromSystem(state.host);
  SetStoredLanguage(language);

  std::string name(LanguageName(Language()));
  const DataTypes::Languages* row = Data::Languages().Item(name);
  if (row == nullptr) {
    engine::LogError("No languages row for {}", name);
  } else if (LoadFontIfNew(state, row->fontName)) {
    RefreshTranslationElements(true);
    // Comes after the refresh, so that the texts have been told of the new font before unused
    // assets are released.
    state.host.releaseUnusedAssets();
    return;
  }
  // An unchanged font, a missing row and a failed load all end here: the words are refreshed, the
  // font is not.
  RefreshTranslationElements(false);
}

// The first request loads the font through SetLanguage, so it also stores the language and
// refreshes the texts. The result is null when loading fails, and the next call tries again.
std::shared_ptr<const FontAsset> DTranslation::FontAsset() {
  if (!CurrentLanguageState().fontAsset) SetLanguage(Language());
  return CurrentLanguageState().fontAsset;
}

void DTranslation::RefreshTranslationElements(bool alsoUpdateFont) {
  TranslatedTextRegistry& registry = TranslatedTextRegistry::Current();
  if (alsoUpdateFont) registry.Refresh(TranslatedTextRegistry::Kind::Font);
  registry.Refresh(TranslatedTextRegistry::Kind::Copy);
}

void DTranslation::DEBUG_CycleLanguages() {
  eLanguage current = Language();
  if (current == eLanguage::None) return;
  // The last language, kLanguageCount - 1, wraps to 0.
  SetLanguage(static_cast<eLanguage>((static_cast<int>(current) + 1) % kLanguageCount));
}
