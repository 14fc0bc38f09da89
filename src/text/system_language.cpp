#include "text/system_language.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace {

struct LanguageCode {
  std::string_view code;
  eLanguage language;
};

// Chinese is absent on purpose: it needs a look at the script or region.
constexpr std::array kByLanguageCode = {
    LanguageCode{"fr", eLanguage::fr},    LanguageCode{"de", eLanguage::de},
    LanguageCode{"es", eLanguage::es},    LanguageCode{"it", eLanguage::it},
    LanguageCode{"ja", eLanguage::ja},    LanguageCode{"ko", eLanguage::ko},
    LanguageCode{"pt", eLanguage::pt_PT}, LanguageCode{"ru", eLanguage::ru},
};

constexpr std::array<std::string_view, 2> kSimplifiedRegions = {"cn", "sg"};
constexpr std::array<std::string_view, 3> kTraditionalRegions = {"tw", "hk", "mo"};

// Lower-cased subtags up to the encoding or modifier: "zh_Hant.UTF-8" gives {"zh", "hant"}.
std::vector<std::string> Subtags(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(":.@"));
  std::vector<std::string> parts(1);
  for (char c : locale) {
    if (c == '_' || c == '-') {
      parts.emplace_back();
    } else {
      parts.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return parts;
}

template <size_t N>
bool Contains(const std::array<std::string_view, N>& list, std::string_view value) {
  for (std::string_view item : list) {
    if (item == value) return true;
  }
  return false;
}

eLanguage ChineseFor(const std::vector<std::string>& subtags) {
  for (size_t i = 1; i < subtags.size(); ++i) {
    const std::string& tag = subtags[i];
    if (tag == "hans" || Contains(kSimplifiedRegions, tag)) return eLanguage::zh_CN;
    if (tag == "hant" || Contains(kTraditionalRegions, tag)) return eLanguage::zh_TW;
  }
  return eLanguage::en;
}

}  // namespace

eLanguage DisplayLanguageForSystem(std::string_view systemLocale) {
  std::vector<std::string> subtags = Subtags(systemLocale);
  const std::string& code = subtags.front();
  if (code == "zh") return ChineseFor(subtags);
  for (const LanguageCode& entry : kByLanguageCode) {
    if (entry.code == code) return entry.language;
  }
  return eLanguage::en;
}
