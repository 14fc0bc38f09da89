// A picture sheet of every character under one theme: large, at playing size, mid-blink,
// in its win pose and on the move with its trail, over the menu's backdrop.
#pragma once

#include <ostream>
#include <string>

#include "tools/lab/lab_game.h"

namespace engine {
class World;
}

namespace lab {

// Hides every canvas, so a sheet shows the world alone.
void HideCanvases(engine::World& world);

// Writes one picture per theme named in `themes` ("Normal,M_Green"; empty for all) as
// PREFIX_THEME.png; false when a theme is unknown or nothing can be drawn.
bool CharacterSheet(LabGame& lab, const std::string& prefix, const std::string& themes,
                    std::ostream& out);
// Makes each character current in turn, as the customise screen would, and runs the
// drive script `script` with "{id}" standing for the character's id (for its shots).
// Steps above a line "---" run once, before the first character.
bool DriveEachCharacter(LabGame& lab, const std::string& script, std::ostream& out);

}  // namespace lab
