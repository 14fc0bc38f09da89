// A picture sheet of every character under one theme: large, at playing size, mid-blink,
// in its win pose and on the move with its trail, over the menu's backdrop.
#pragma once

#include <ostream>
#include <string>

#include "tools/lab/lab_game.h"

namespace lab {

// Writes one picture per theme named in `themes` ("Normal,M_Green"; empty for all) as
// PREFIX_THEME.png; false when a theme is unknown or nothing can be drawn.
bool CharacterSheet(LabGame& lab, const std::string& prefix, const std::string& themes,
                    std::ostream& out);

}  // namespace lab
