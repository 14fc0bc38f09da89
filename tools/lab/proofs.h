// The proofs that every hand-made level can be won: for each, a drive script of the
// touches that win it with all three pickups in one life, kept in assets/proofs/
// next to the levels they prove, so that a level and its proof change together.
// Each minimum-bounce level has one too, that wins it within its bounce target; it
// goes there through the menus, as a player does (minimum_bounces.h).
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
// A proof is named by its level's template name. A minimum-bounce level's proof is
// kept in a folder of its own, since its template is proven as a set level as well.
std::string MinimumBounceProof(const std::string& templateName);
bool IsMinimumBounceProof(const std::string& proof);
// The template name that a proof's name stands for.
std::string ProvenTemplate(const std::string& proof);
std::string ProofPath(const std::string& proof);
// Every proof there is, in name order: the set levels', then the minimum-bounce ones.
std::vector<std::string> ProvenLevels();

struct ProofRun {
  std::string level, mode;
  bool won = false, died = false;
  int pickups = 0, bounces = 0;
  int bounceTarget = -1;  // a minimum-bounce level's; -1 for the others
  double seconds = 0;     // of game time, to the win
  std::string error;      // a step of the script that could not be done

  bool Proves() const {
    if (!won || died || !error.empty()) return false;
    return bounceTarget >= 0 ? bounces <= bounceTarget : pickups >= kPickupsToProve;
  }
};

// Plays a script from a fresh launch for the proof `proof` (of a level on its own,
// or of the game from its home screen for a minimum-bounce level), data kept under
// `dataDir`.
ProofRun Replay(const std::string& proof, const std::string& script, const LabOptions& base,
                const std::string& dataDir);
ProofRun ReplayProof(const std::string& proof, const LabOptions& base, const std::string& dataDir);

// A result line: level, mode, won, pickups, bounces, seconds; and the bounce target
// of a minimum-bounce level.
void WriteRun(const ProofRun& run, std::ostream& out);

// `quibbly-lab levels`: replays every proof; false when one fails to prove its level.
bool Levels(const LabOptions& base, std::ostream& out);

}  // namespace lab
