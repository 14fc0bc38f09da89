// A picture sheet of the level's nine effects as they play: one row per effect (spawn-in,
// win, pickup, ball bounce, line bounce, bouncy wall, wall smash, death blast, the ball's
// bits), a few frames of each across time, cut at playing size from a running level, so
// the corridor's pattern and the ball stand behind them.
#pragma once

#include <ostream>
#include <string>

#include "tools/lab/lab_game.h"

namespace lab {

// The level the sheet plays in when none is chosen.
inline constexpr const char* kEffectSheetLevel = "Airvents";

// Writes one picture per theme named in `themes` ("Normal,M_Green"; empty for the current
// one) as PREFIX_THEME.png; false when a theme is unknown or nothing can be drawn. The
// game must run one level on its own (--level).
bool EffectSheet(LabGame& lab, const std::string& prefix, const std::string& themes,
                 std::ostream& out);

}  // namespace lab
