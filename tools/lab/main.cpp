// quibbly-lab: the makers' tool. It runs the real game headless and reaches it
// only as a player does; results go to standard output as JSON lines and the
// game's log to standard error.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/platform/command_line.h"
#include "tools/lab/character_sheet.h"
#include "tools/lab/drive.h"
#include "tools/lab/lab_game.h"
#include "tools/lab/solve.h"

int main(int argc, char** argv) {
  lab::LabOptions options;
  app::LaunchOptionTexts texts;
  long long seed = -1;
  engine::CommandLine cli("quibbly-lab", "The makers' tool: runs the real game headless.");
  cli.SetVersion(QUIBBLY_VERSION);
  app::AddLaunchOptions(cli, options.game, texts);
  cli.AddOption("--now", options.now, "The local time to start at, as 2026-03-01T12:00:00");
  cli.AddOption("--seed", seed, "The seed of the game's random generator");
  std::string scriptPath;
  auto& drive = cli.AddSubcommand("drive", "Run a script of steps, one a line (- for stdin)");
  drive.AddPositional("FILE", scriptPath, "The script");
  std::string solveLevel;
  auto& solve = cli.AddSubcommand("solve", "Let the simulated player win a level and record it");
  solve.AddPositional("LEVEL", solveLevel, "The level's id or template name");
  std::string sheetPrefix, sheetThemes;
  auto& sheet = cli.AddSubcommand("characters", "Draw every character, one picture per theme");
  sheet.AddPositional("PREFIX", sheetPrefix, "Pictures go to PREFIX_THEME.png");
  sheet.AddOption("--themes", sheetThemes, "Theme ids, comma-separated; all when absent");
  std::string sheetPlay;
  sheet.AddOption("--play", sheetPlay, "Instead, a drive script run for each character");
  cli.RequireSubcommand();
  if (auto exit = cli.Parse(argc, argv)) return *exit;
  if (auto error = app::FinishLaunchOptions(options.game, texts)) {
    std::fprintf(stderr, "quibbly-lab: %s\n", error->c_str());
    return 2;
  }
  if (seed >= 0) options.seed = seed;
  if (solve.Chosen()) options.game.level = solveLevel;

  std::string error;
  auto game = lab::LabGame::Start(options, error);
  if (!game) {
    std::fprintf(stderr, "quibbly-lab: %s\n", error.c_str());
    return 1;
  }
  if (drive.Chosen()) {
    std::ifstream file;
    if (scriptPath != "-") {
      file.open(scriptPath);
      if (!file) {
        std::fprintf(stderr, "quibbly-lab: cannot read %s\n", scriptPath.c_str());
        return 1;
      }
    }
    return lab::Drive(*game, scriptPath == "-" ? std::cin : file, std::cout) ? 0 : 1;
  }
  if (solve.Chosen()) return lab::Solve(*game, solveLevel, std::cout) ? 0 : 1;
  if (sheet.Chosen() && !sheetPlay.empty()) {
    return lab::DriveEachCharacter(*game, sheetPlay, std::cout) ? 0 : 1;
  }
  if (sheet.Chosen()) {
    return lab::CharacterSheet(*game, sheetPrefix, sheetThemes, std::cout) ? 0 : 1;
  }
  return 0;
}
