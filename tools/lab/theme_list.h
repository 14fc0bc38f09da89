// The themes that a picture command is asked for, by name and comma-separated.
#pragma once

#include <string>
#include <vector>

#include "content/d_theme.h"

namespace lab {

// Fills `chosen` with the themes named in `themes`, in order; false when one of them
// is no theme. An empty text chooses none, and each command picks its own default.
bool ChosenThemes(const std::string& themes, std::vector<const DTheme*>& chosen);

}  // namespace lab
