// The benchmark: what a frame of the game costs and how the game holds up over time,
// printed as JSON lines. It measures; it passes or fails nothing.
//  - memory and live objects after five minutes and after an hour of play and menus;
//  - frame work on the busiest level, played by the simulated player, without drawing:
//    median, 99.9th percentile and worst frame, and how much faster than real time;
//  - the game's own work in frames of that level drawn, shown and GIF-recorded on the
//    software rasteriser, everything but the rasterising (bench.cpp says how it is
//    told apart): median, 99th and 99.9th percentiles, worst, and frames over 2 ms;
//  - the heap allocations in its frames of plain flight (plain_flight.h), which should
//    be none;
//  - the marathon's frames from piece 10 and from piece 1,000, which should cost alike;
//  - draw calls on each screen of the main road, drawn offscreen.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "tools/lab/lab_game.h"

namespace lab {

// Starts the game on the bench's data folder: drawn or not, and on one level alone
// (empty: with its menus).
using BenchLauncher =
    std::function<std::unique_ptr<LabGame>(bool pictures, const std::string& level)>;

// `only` names the parts to run, comma-separated (hour, frames, drawn, marathon, calls);
// empty: all. False for a name that isn't one.
bool RunBench(const BenchLauncher& launch, const std::string& only, std::ostream& out);

// The hand-made level with the most obstacles switched on, by its file name.
std::string BusiestLevel();

}  // namespace lab
