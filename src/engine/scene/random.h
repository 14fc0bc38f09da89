// The one seeded generator that the game shares: generated levels, random table
// rows, sound sets, blinks, shakes and the arenas all draw from it, so a generated
// level is reproducible through the order of its calls alone. Its state lives in
// the running engine's service store, so a relaunch starts it afresh.
//
// The range reduction is our own, over std::mt19937: the standard distributions
// differ between libraries, and a plain remainder would tie draws of different
// ranges together after a re-seed (see random.cpp).
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  // Restarts the sequence. Equal seeds give equal sequences on every platform.
  static void SetSeed(int32_t seed);
  // An integer from min (included) to max (excluded); min when the range is empty.
  static int Range(int min, int max);
  // A float from min to max, both ends possible.
  static float Range(float min, float max);
  // A float from 0 to 1, both ends possible.
  static float Value();
};

}  // namespace engine
