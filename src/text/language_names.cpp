#include "text/language_names.h"

std::string_view LanguageName(eLanguage language) {
  if (language == eLanguage::None) return "None";
  if (language == eLanguage::LENGTH) return "LENGTH";
  for (const auto& [value, name] : EnumPrefNames<eLanguage>::kNames) {
    if (value == language) return name;
  }
  return {};
}

std::optional<eLanguage> LanguageFromName(std::string_view name) {
  for (const auto& [value, stored] : EnumPrefNames<eLanguage>::kNames) {
    if (stored == name) return value;
  }
  return std::nullopt;
}
