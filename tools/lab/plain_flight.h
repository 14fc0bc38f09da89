// Tells the frames of plain flight from the others: the ball flies, and in that frame
// no finger touches, nothing dies or wins, nothing is saved and the window of live
// pieces stays where it was (also in the frame before, whose new pieces the physics
// takes in only at its next step). Such a frame should cost the same every time and
// allocate nothing.
#pragma once

#include <cstdint>

#include "tools/lab/lab_game.h"

namespace lab {

class PlainFlight {
 public:
  // Called after each frame: whether that frame was one of plain flight.
  bool Judge(LabGame& lab);

 private:
  int firstLive_ = -1;
  int firstLiveBefore_ = -1;
  std::int64_t saves_ = -1;
};

}  // namespace lab
