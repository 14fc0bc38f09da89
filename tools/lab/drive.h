// `quibbly-lab drive`: plays a script of steps, one a line, through the game's own
// input: wait, tap, hold, drag, back, away, autoplay, shot and state.
#pragma once

#include <iosfwd>
#include <string>

#include "tools/lab/lab_game.h"

namespace lab {

// Runs the script; results go to `out` as JSON lines. Returns false (after saying
// which line failed and why) when a step could not be done.
bool Drive(LabGame& lab, std::istream& script, std::ostream& out);

}  // namespace lab
