// `quibbly-lab shots DIR`: walks every screen by touches, as a player would, and takes
// a picture of each in the chosen themes, languages and window shapes, so that a maker
// can judge by eye whether every screen reads well in every theme. It plays on a fresh
// data folder inside DIR and erases it between passes, so a walk always starts alike.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "tools/lab/lab_game.h"

namespace engine {
class CommandLine;
}

namespace lab {

struct ShotsOptions {
  std::string folder;
  std::string themes = "1";      // "all", or theme numbers (1 to 12) or ids, comma-separated
  std::string languages = "en";  // "all", or stored names such as "ja,ru"
  // 4:3, 16:9 and 21:9 at the canvas height.
  std::string sizes = "1000x750,1334x750,1750x750";
};

// The `shots` subcommand and its options.
engine::CommandLine& AddShotsCommand(engine::CommandLine& cli, ShotsOptions& options);

// Checks the choices and opens the lab's window large enough for the largest picture;
// returns an error line, or nothing.
std::optional<std::string> PrepareShots(const ShotsOptions& options, LabOptions& lab);

// Takes the pictures; a JSON line for each goes to `out`. False (after saying why) when
// a screen could not be reached.
bool Shots(LabGame& lab, const ShotsOptions& options, std::ostream& out);

}  // namespace lab
