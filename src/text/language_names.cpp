#include "text/language_names.h"

namespace {

constexpr std::array<std::string_view, kLanguageCount> kNames = {
    "en", "es", "zh_CN", "ja", "ko", "fr", "de", "it", "pt_PT", "ru", "zh_TW"};

}  // namespace

std::string_view LanguageName(eLanguage language) {
  if (language == eLanguage::None) return "None";
  if (language == eLanguage::LENGTH) return "LENGTH";
  int index = static_cast<int>(language);
  if (index < 0 || index >= kLanguageCount) return {};
  return kNames[static_cast<size_t>(index)];
}

std::optional<eLanguage> LanguageFromName(std::string_view name) {
  for (eLanguage language : kAllLanguages) {
    if (LanguageName(language) == name) return language;
  }
  return std::nullopt;
}
