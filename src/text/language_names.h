// The stored names of the display languages ("en" ... "zh_TW"), as the "language"
// preference and the languages table spell them.
#pragma once

#include "core/pref_codec.h"
#include "text/translation.h"

#include <array>
#include <string_view>
#include <utility>

inline constexpr int kLanguageCount = static_cast<int>(eLanguage::LENGTH);

// Every display language, in value order.
inline constexpr std::array<eLanguage, kLanguageCount> kAllLanguages = {
    eLanguage::en, eLanguage::es, eLanguage::zh_CN, eLanguage::ja, eLanguage::ko,   eLanguage::fr,
    eLanguage::de, eLanguage::it, eLanguage::pt_PT, eLanguage::ru, eLanguage::zh_TW};

// The stored name of a language ("zh_CN", "None"); empty for anything outside the
// enumeration.
std::string_view LanguageName(eLanguage language);

// The preference "language" holds the value's name. Only display languages are ever
// stored, but every name of the enumeration reads back as its value.
template <>
struct EnumPrefNames<eLanguage> {
  static constexpr std::array<std::pair<eLanguage, std::string_view>, kLanguageCount + 2> kNames{{
      {eLanguage::None, "None"},
      {eLanguage::en, "en"},
      {eLanguage::es, "es"},
      {eLanguage::zh_CN, "zh_CN"},
      {eLanguage::ja, "ja"},
      {eLanguage::ko, "ko"},
      {eLanguage::fr, "fr"},
      {eLanguage::de, "de"},
      {eLanguage::it, "it"},
      {eLanguage::pt_PT, "pt_PT"},
      {eLanguage::ru, "ru"},
      {eLanguage::zh_TW, "zh_TW"},
      {eLanguage::LENGTH, "LENGTH"},
  }};
};
