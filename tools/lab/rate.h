// `quibbly-lab rate`: how forgiving the set levels are. Each level is played by the
// simulated player with an unsteady hand (each end of a line off by a normal error
// of 0.25 units, each line's moment off by one of 50 ms), from a fresh launch per
// life, until it is finished or the lives run out; the deaths per finish are
// reported for each level and, as a mean, for each set of twelve.
#pragma once

#include <iosfwd>

#include "tools/lab/lab_game.h"

namespace lab {

struct RateOptions {
  long long firstSet = 1, lastSet = 10;  // sets of twelve levels, from 1
  int maxDeaths = 50;                    // a level still not finished then is reported unfinished
};

// Rates the levels; writes a line a level and a line a set. False when a level
// could not be started.
bool Rate(const LabOptions& options, const RateOptions& rate, std::ostream& out);

}  // namespace lab
