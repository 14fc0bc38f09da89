#include "text/language_names.h"

std::string_view LanguageName(eLanguage language) {
  if (language == eLanguage::None) return "None";
  if (language == eLanguage::LENGTH) return "LENGTH";
  for (const auto& [value, name] : EnumPrefNames<eLanguage>::kNames) {
    if (value == language) return name;
  }
  return {};
}
