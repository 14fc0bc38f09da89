// The monkey: a long stretch of random, careless play over the real game, to find what
// no script would. It taps and drags anywhere, puts a second finger down, presses back,
// leaves and comes back, turns the device, stalls frames and lets midnight pass; then
// it checks that the game never swallowed a failure and is no dead end: home can still
// be reached and a level played.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>

#include "tools/lab/lab_game.h"

namespace lab {

struct MonkeyOptions {
  std::int64_t frames = 100000;
  std::uint64_t seed = 1;
  // Starts from a player far along (most levels won, coins banked) instead of afresh.
  bool advanced = false;
};

// Starts the game afresh on the same data folder: the monkey relaunches when it has
// left the game by the back key, as a player would.
using Launcher = std::function<std::unique_ptr<LabGame>()>;

// True when the run ends with no absorbed failure and the way home and into a level
// still open; prints a JSON line of what it did.
bool RunMonkey(const Launcher& launch, const MonkeyOptions& options, std::ostream& out);

}  // namespace lab
