// A text in every display language, and the game's language service.
//
// A `DTranslation` is the base of every translated table row (the copy table's rows are
// `DTranslation`s). Its static half is the language service: the current language kept as
// the "language" preference, the choice from the device's language, the current UI font and
// the refresh of every translated text on screen.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FontAsset;

class DTranslation {
 public:
  // The names are stored ("zh_CN") and key the languages table; keep them as they are.
  enum class eLanguage : int {
    None = -1,
    en = 0,
    es = 1,
    zh_CN = 2,
    ja = 3,
    ko = 4,
    fr = 5,
    de = 6,
    it = 7,
    pt_PT = 8,
    ru = 9,
    zh_TW = 10,
    LENGTH = 11,  // a count, never a language
  };

  DTranslation() = default;
  DTranslation(std::string id, std::string en, std::string es, std::string zh_CN, std::string ja,
               std::string ko, std::string fr, std::string de, std::string it, std::string pt_PT,
               std::string ru, std::string zh_TW, std::string ar);

  std::string id;
  std::string en, es, zh_CN, ja, ko, fr, de, it, pt_PT, ru, zh_TW;
  std::string ar;  // kept with the row; no language shows it

  // The text in that language; empty for None, LENGTH and anything else. No fallback.
  const std::string& GetCopy(eLanguage language) const;
  // The text in the current language, as stored (not upper-cased).
  const std::string& copy() const { return GetCopy(Language()); }
  operator std::string() const { return copy(); }

  // The current-language text as a format string ("{}" places); plain when `args` is empty.
  std::string Vars(const std::vector<std::string>& args) const;
  std::string ListVars(const std::vector<std::string>& args) const { return Vars(args); }
  // Piece `idx` of the current-language text split at ",", trimmed; the whole text past the end.
  std::string Item(int idx) const;
  std::vector<std::string> ToArray() const;

  // The stored language; None until one is chosen.
  static eLanguage Language();
  // Chooses (None: from the device's language), stores and applies a language: loads its font
  // when it differs from the current one and refreshes every translated text.
  static void SetLanguage(eLanguage language);
  // The current UI font; the first read applies the stored language. Empty while none loaded.
  static std::shared_ptr<const ::FontAsset> FontAsset();
  // Re-fonts (when asked) and refreshes every translated text under the UI root.
  static void RefreshTranslationElements(bool alsoUpdateFont);
  // Steps to the next language, zh_TW wrapping to en; nothing while none is chosen.
  static void DEBUG_CycleLanguages();

 private:
  static void SetStoredLanguage(eLanguage language);
};

using eLanguage = DTranslation::eLanguage;
