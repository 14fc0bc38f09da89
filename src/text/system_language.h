// Which display language a fresh install starts in, from the device's system language.
#pragma once

#include <string_view>

#include "text/translation.h"

// `systemLanguage` is the engine's name for the device's language ("French", "Portuguese",
// "ChineseSimplified", "ChineseTraditional", "Chinese", "Unknown"). Portuguese of any region
// is pt_PT; Chinese without a script, and every language the game lacks, give en.
eLanguage DisplayLanguageForSystem(std::string_view systemLanguage);
