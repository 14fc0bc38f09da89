// The generated modes played through as a player plays them: from the home screen
// through the menus into the daily challenge of each of a run of days, or into the
// marathon for a number of pieces. The simulated player draws every line; after a
// death the run is taken up again from its checkpoint, as a person retries. Each
// piece the ball reaches is tallied with its flip and its obstacles, against the
// generator's pool and the flips that each pool piece allows.
#pragma once

#include <iosfwd>

#include "tools/lab/lab_game.h"

namespace lab {

struct DailiesOptions {
  long long days = 60;       // consecutive days, from the day of --now
  long long maxDeaths = 30;  // a day still not won then is given up
  // Then, when above 0, among so many later days the fewest whose challenges bring the
  // pool pieces and flips not yet met with all their obstacles on, played as well.
  long long coverDays = 0;
};

struct MarathonOptions {
  long long pieces = 200;         // the run ends once the ball reaches this piece
  long long maxDeaths = 200;      // or once it has died this often
  bool retryCheckpoints = false;  // restart from each checkpoint as soon as it is reached
};

// A line per day (day, difficulty, pieces, deaths, won), a line per death, a summary
// and the tally; the same again for the cover days. False when a day was not won or
// the game could not be played.
bool Dailies(const LabOptions& options, const DailiesOptions& run, std::ostream& out);
// A line per death, the run's line (reached, deaths, checkpoints), then the tally.
// False when the ball never reached the last piece.
bool Marathon(const LabOptions& options, const MarathonOptions& run, std::ostream& out);

}  // namespace lab
