// `quibbly-lab map NAME [FILE.png]`: a picture of a whole hand-made level, or of one
// piece, for whoever designs them. Every piece is laid out as the track joins it
// (flips included), with its corridor and walls (deadly, bouncy, smashable), its
// blocks, the obstacles that are on with their paths and the sweep of their spin,
// the pickups, the checkpoints, the start and the finish, and the route that the
// camera rides.
#pragma once

#include <iosfwd>
#include <string>

namespace lab {

// Draws the level or piece `name` (a level's row id or template name, or a piece's
// name) into `pngPath`; writes a result line to `out`. False, with a reason in the
// line, when there is no such level or piece or the picture can't be written.
bool DrawMap(const std::string& name, const std::string& pngPath, std::ostream& out);

}  // namespace lab
