/*
 * Turns a language value into its stored name by a linear search of the same pair table the
 * preference code uses, so the two spellings cannot drift apart.
 */
#include "text/language_names.h"

// The view points at a string literal in the static table, so callers may keep it. None and LENGTH
// have pairs too and give "None" and "LENGTH", so a non-empty result does not prove a display
// language.
std::string_view LanguageName(eLanguage language) {
  for (const auto& [value, name] : EnumPrefNames<eLanguage>::kNames) {
    if (value == language) return name;
  }
  return {};
}
