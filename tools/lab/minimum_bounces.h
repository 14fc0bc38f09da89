// The minimum-bounce levels as the lab reaches them: the way a player goes, from the
// home screen through the mode select and the list of minimum-bounce levels to the
// level's tile. The mode opens only once enough set levels are won, so the lab
// starts such a run from a save in which the first ones are (opened_save.h), as a
// player's is by the time the mode can be chosen.
#pragma once

#include <string>
#include <vector>

class DMinimumBounceLevel;

namespace lab {

// The minimum-bounce row with this id or template name, and its place in the list;
// none when no row has it.
const DMinimumBounceLevel* MinimumBounceRow(const std::string& name, int* position = nullptr);

// The drive steps that go from a fresh launch to the run of the minimum-bounce level
// at `position` of the list; the run has just begun when they end.
std::vector<std::string> RoadToMinimumBounceLevel(int position);

}  // namespace lab
