// How a piece is mirrored in the track. Any two pieces join under any flip, since
// every piece opens and closes with the same mouth.
#pragma once

enum class PieceFlipState {
  Undefined = -1,
  NotFlipped = 0,
  FlipHor = 1,
  FlipVert = 2,
  FlipBoth = 3,
  MAX = 4,
};
