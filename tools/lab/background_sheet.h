// A picture sheet of the ten level backgrounds, each as the player sees it: the
// corridor of a running level, its pattern tinted by the theme, a few tiles wide so
// that a seam would show.
#pragma once

#include <ostream>
#include <string>

#include "tools/lab/lab_game.h"

namespace lab {

// Writes one picture per theme named in `themes` ("Normal,M_Green"; empty for the
// current one) as PREFIX_THEME.png; false when a theme is unknown or nothing can be
// drawn. The game must run one level on its own (--level).
bool BackgroundSheet(LabGame& lab, const std::string& prefix, const std::string& themes,
                     std::ostream& out);

}  // namespace lab
