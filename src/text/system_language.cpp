/*
 * Looks the engine's language name up in a fixed table from top to bottom and returns the language
 * beside the first match, or en when there is none.
 */
#include "text/system_language.h"

#include <array>

namespace {

struct SystemLanguageChoice {
  std::string_view systemLanguage;
  eLanguage language;
};

constexpr std::array kChoices = {
    SystemLanguageChoice{"French", eLanguage::fr},
    SystemLanguageChoice{"German", eLanguage::de},
    SystemLanguageChoice{"Spanish", eLanguage::es},
    SystemLanguageChoice{"Italian", eLanguage::it},
    SystemLanguageChoice{"Japanese", eLanguage::ja},
    SystemLanguageChoice{"Korean", eLanguage::ko},
    SystemLanguageChoice{"Portuguese", eLanguage::pt_PT},
    SystemLanguageChoice{"Russian", eLanguage::ru},
    SystemLanguageChoice{"ChineseSimplified", eLanguage::zh_CN},
    SystemLanguageChoice{"ChineseTraditional", eLanguage::zh_TW},
};

}  // namespace

eLanguage DisplayLanguageForSystem(std::string_view systemLanguage) {
  for (const SystemLanguageChoice& choice : kChoices) {
    // Compares whole names, case included: "Chinese" is only the start of "ChineseSimplified", so
    // it matches neither script.
    if (choice.systemLanguage == systemLanguage) return choice.language;
  }
  return eLanguage::en;
}
