// `quibbly-lab rate`: how forgiving the set levels are. Each level is played as a
// person plays it: from a save that has won every level before it, through the menus
// to its tile in the level list, by the simulated player with an unsteady hand (each
// end of a line off by a normal error of 0.25 units, each line's moment off by one of
// 50 ms), and after each death from its checkpoint by the end screen's replay, with a
// hand that shakes differently, until it is finished or the deaths pass the limit.
// The deaths per finish are reported for each level and, as a mean, for each set of
// twelve. One hand's figures move with any change to a level, so each level can be
// played by several hands, each shaking its own way, and the figures given as means.
#pragma once

#include <iosfwd>
#include <string>

#include "tools/lab/lab_game.h"

namespace lab {

struct RateOptions {
  long long firstSet = 1, lastSet = 10;  // sets of twelve levels, from 1
  int maxDeaths = 50;                    // a level still not finished then is reported unfinished
  bool places = false;                   // a line for each death too, where it happened
  std::string only;                      // a level's row id or template name: that one alone
  long long hands = 1;                   // each level played so many times, a hand each
};

// Rates the levels; writes a line a level and a line a set. False when a level could
// not be reached.
bool Rate(const LabOptions& options, const RateOptions& rate, std::ostream& out);

}  // namespace lab
