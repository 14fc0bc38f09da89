// `quibbly-lab solve LEVEL`: the simulated player plays one level on its own and,
// when it wins, its touches are written as a drive script, the level's proof.
#pragma once

#include <iosfwd>
#include <string>

#include "tools/lab/lab_game.h"

namespace lab {

// Where the proofs live: assets/proofs/NAME.drive.
std::string ProofPath(const std::string& level);

// Plays the level that `lab` was started on; writes the proof and a result line.
// Returns false when the level was not won or the proof could not be written.
bool Solve(LabGame& lab, const std::string& level, std::ostream& out);

}  // namespace lab
