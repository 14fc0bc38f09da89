// The proofs that every hand-made level can be won: for each, a drive script of the
// touches that win it with all three pickups in one life, kept in assets/proofs/
// next to the levels they prove, so that a level and its proof change together.
// `quibbly-lab levels` and the tests replay them through the real game's input,
// each from a fresh launch over a data folder of its own.
#pragma once

#include <glm/glm.hpp>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/lab/lab_game.h"

namespace lab {

constexpr int kPickupsToProve = 3;
// Proofs are touches in pixels, so they are made and replayed on a screen of one
// size: the game's own default window.
constexpr glm::ivec2 kProofScreen{1280, 720};

std::string ProofsDir();
// The proof of a level, by its template name.
std::string ProofPath(const std::string& level);
// Every proof there is, by level, in name order.
std::vector<std::string> ProvenLevels();

struct ProofRun {
  std::string level, mode;
  bool won = false, died = false;
  int pickups = 0, bounces = 0;
  double seconds = 0;  // of game time, to the win
  std::string error;   // a step of the script that could not be done

  bool Proves() const { return won && !died && pickups >= kPickupsToProve && error.empty(); }
};

// Plays a script from a fresh launch of `level`, data kept under `dataDir`.
ProofRun Replay(const std::string& level, const std::string& script, const LabOptions& base,
                const std::string& dataDir);
ProofRun ReplayProof(const std::string& level, const LabOptions& base, const std::string& dataDir);

// A result line: level, mode, won, pickups, bounces, seconds.
void WriteRun(const ProofRun& run, std::ostream& out);

// `quibbly-lab levels`: replays every proof; false when one fails to prove its level.
bool Levels(const LabOptions& base, std::ostream& out);

}  // namespace lab
