// `quibbly-lab solve LEVEL`: the simulated player plays one level on its own and,
// when it wins with all three pickups in one life, its touches are written as the
// level's proof (proofs.h). A win that misses a pickup is tried again in other
// styles, each from a fresh launch.
#pragma once

#include <iosfwd>
#include <string>

#include "tools/lab/lab_game.h"

namespace lab {

// Plays `level`; writes the proof and a result line. False when it was not won.
bool Solve(const LabOptions& options, const std::string& level, std::ostream& out);

// The same for the minimum-bounce level `level` (its id or template name), reached
// through the menus: the proof is the run that wins it with the fewest bounces,
// within its target (solve_minimum_bounces.cpp).
bool SolveMinimumBounces(const LabOptions& options, const std::string& level, std::ostream& out);

}  // namespace lab
