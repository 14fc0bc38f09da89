// Which display language a fresh install starts in, from the device's language.
#pragma once

#include "text/translation.h"

#include <string_view>

// `systemLocale` is the device's language as a POSIX or BCP 47 tag ("pt_BR.UTF-8",
// "zh-Hant-HK", "fr"). Portuguese of any region is pt_PT; Chinese needs a script or a
// region that implies one; every language the game lacks, and an empty tag, give en.
eLanguage DisplayLanguageForSystem(std::string_view systemLocale);
