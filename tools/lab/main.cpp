// quibbly-lab: the makers' tool. It runs the real game headless and reaches it
// only as a player does; results go to standard output as JSON lines and the
// game's log to standard error.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "content/d_theme.h"
#include "content/sheet_themes.h"
#include "core/data.h"
#include "engine/platform/command_line.h"
#include "tools/lab/background_sheet.h"
#include "tools/lab/bench.h"
#include "tools/lab/character_sheet.h"
#include "tools/lab/drive.h"
#include "tools/lab/effect_sheet.h"
#include "tools/lab/generated_modes.h"
#include "tools/lab/lab_game.h"
#include "tools/lab/level_map.h"
#include "tools/lab/monkey.h"
#include "tools/lab/proofs.h"
#include "tools/lab/rate.h"
#include "tools/lab/shots.h"
#include "tools/lab/solve.h"
#include "tools/lab/visit.h"

// Binds every option and subcommand to a local variable, parses the command line once, then runs
// the one chosen subcommand and turns its result into the exit code. A run that succeeds gives 0,
// one that fails or can't launch the game gives 1, and launch or shots options that are refused
// give 2. The options are settled first, because each launch reads them. The monkey, the bench and
// the playing commands then return before the shared launch, taking a launcher or the options; the
// remaining commands work on the one game started after them.
int main(int argc, char** argv) {
  lab::LabOptions options;
  app::LaunchOptionTexts texts;
  // -1 stands for "not given", so 0 stays usable as a seed; any negative number typed counts as
  // not given too.
  long long seed = -1;
  engine::CommandLine cli("quibbly-lab", "The makers' tool: runs the real game headless.");
  cli.SetVersion(QUIBBLY_VERSION);
  app::AddLaunchOptions(cli, options.game, texts);
  cli.AddOption("--now", options.now, "The local time to start at, as 2026-03-01T12:00:00");
  cli.AddOption("--seed", seed, "The seed of the game's random generator");
  bool blind = false;
  cli.AddFlag("--blind", blind, "Draw nothing: faster, but no shots");
  // Applied only after the shared launch further down, so it has no effect on the commands that
  // return before it.
  long long theme = -1;
  cli.AddOption("--theme", theme,
                "The colour theme to show, by its place in the table, for pictures");
  std::string scriptPath;
  auto& drive = cli.AddSubcommand("drive", "Run a script of steps, one a line (- for stdin)");
  drive.AddPositional("FILE", scriptPath, "The script");
  std::string solveLevel;
  auto& solve = cli.AddSubcommand("solve", "Let the simulated player win a level and record it");
  solve.AddPositional("LEVEL", solveLevel, "The level's id or template name");
  bool solveBounces = false;
  solve.AddFlag("--bounces", solveBounces, "As the minimum-bounce level, within its target");
  auto& levels = cli.AddSubcommand("levels", "Replay every recorded proof, a line each");
  lab::RateOptions rateOptions;
  auto& rate = cli.AddSubcommand("rate", "Play the set levels with an unsteady hand; deaths");
  rate.AddOption("--first-set", rateOptions.firstSet, "The first set rated, from 1");
  rate.AddOption("--last-set", rateOptions.lastSet, "The last set rated");
  rate.AddOption("--only", rateOptions.only, "Rate this level alone (id or template name)");
  rate.AddFlag("--places", rateOptions.places, "A line for each death too, where it happened");
  rate.AddOption("--hands", rateOptions.hands,
                 "Play each level with so many hands, each shaking its own way; means over them");
  lab::DailiesOptions dailiesOptions;
  auto& dailies =
      cli.AddSubcommand("dailies", "Play the daily challenge of consecutive days, from --now");
  dailies.AddOption("--days", dailiesOptions.days, "How many days");
  dailies.AddOption("--max-deaths", dailiesOptions.maxDeaths, "Deaths before a day is given up");
  dailies.AddOption("--cover", dailiesOptions.coverDays,
                    "Then play the fewest of so many later days that bring the pool pieces and "
                    "flips not yet met");
  lab::MarathonOptions marathonOptions;
  auto& marathon = cli.AddSubcommand("marathon", "Play the marathon, with its checkpoints");
  marathon.AddOption("--pieces", marathonOptions.pieces, "How many pieces to pass");
  marathon.AddOption("--max-deaths", marathonOptions.maxDeaths, "Deaths before it is given up");
  marathon.AddFlag("--retry-checkpoints", marathonOptions.retryCheckpoints,
                   "Restart from each checkpoint, from the pause menu, once it is reached");
  std::string mapName, mapFile, mapOut;
  auto& map = cli.AddSubcommand("map", "Draw a whole level or piece into a picture");
  map.AddPositional("NAME", mapName, "The level's id or template name, or a piece's name");
  map.AddOption("FILE", mapFile, "The picture to write (PNG); NAME.png when not given");
  map.AddOption("--out", mapOut, "The same, as an option");
  long long monkeyFrames = 100000;
  bool monkeyAdvanced = false;
  auto& bench = cli.AddSubcommand("bench", "Measure the cost of frames, draw calls and an hour");
  std::string benchOnly;
  bench.AddOption("--only", benchOnly,
                  "Only these parts, comma-separated: hour, frames, drawn, marathon, calls");
  auto& monkey = cli.AddSubcommand("monkey", "Play carelessly at random, then check the way home");
  monkey.AddOption("--frames", monkeyFrames, "How many frames to play");
  monkey.AddFlag("--advanced", monkeyAdvanced, "Start from a player far along");
  std::string sheetPrefix, sheetThemes;
  auto& sheet = cli.AddSubcommand("characters", "Draw every character, one picture per theme");
  sheet.AddPositional("PREFIX", sheetPrefix, "Pictures go to PREFIX_THEME.png");
  sheet.AddOption("--themes", sheetThemes, "Theme ids, comma-separated; all when absent");
  std::string effectsPrefix, effectsThemes;
  auto& effects = cli.AddSubcommand(
      "effects", "Draw frames of each of the level's effects as it plays, a sheet per theme");
  effects.AddPositional("PREFIX", effectsPrefix, "Pictures go to PREFIX_THEME.png");
  effects.AddOption("--themes", effectsThemes,
                    "Theme ids, comma-separated; the current when absent");
  std::string backgroundsPrefix, backgroundsThemes;
  auto& backgrounds = cli.AddSubcommand(
      "backgrounds", "Draw the ten level backgrounds in a running level's corridor, per theme");
  backgrounds.AddPositional("PREFIX", backgroundsPrefix, "Pictures go to PREFIX_THEME.png");
  backgrounds.AddOption("--themes", backgroundsThemes,
                        "Theme ids, comma-separated; the current when absent");
  lab::ShotsOptions shotsOptions;
  auto& shots = lab::AddShotsCommand(cli, shotsOptions);
  std::string sheetPlay;
  sheet.AddOption("--play", sheetPlay, "Instead, a drive script run for each character");
  cli.RequireSubcommand();
  // The test is for the presence of a code, not its value, so an exit code of 0 ends the program
  // here too. The variables bound above hold the user's values only from here on.
  if (auto exit = cli.Parse(argc, argv)) return *exit;
  // Has to follow the parse, which is what fills `texts`.
  if (auto error = app::FinishLaunchOptions(options.game, texts)) {
    std::fprintf(stderr, "quibbly-lab: %s\n", error->c_str());
    return 2;
  }
  if (seed >= 0) options.seed = seed;
  options.pictures = !blind;
  // Comes after the --blind line, which would otherwise switch the pictures on again.
  if (map.Chosen()) options.pictures = false;  // drawn on its own, not by the game
  // A level given among the launch options wins; this only fills the gap, and must do so before
  // the game is launched.
  if ((effects.Chosen() || backgrounds.Chosen()) && options.game.level.empty()) {
    options.game.level = lab::kEffectSheetLevel;
  }
  if (monkey.Chosen()) {
    // Set before `scratch` is made from `options`, so that every launch of the monkey gets it.
    options.pictures = false;  // a million frames: nothing drawn
    // The sign is checked before the cast, since -1 as an unsigned 64-bit number would be
    // 18446744073709551615. With --seed 7 both the monkey's choices and the game get 7; with none
    // the monkey uses 1, so its choices start from the same seed each time, and the game's own
    // seed is left as it was.
    lab::MonkeyOptions run{.frames = monkeyFrames,
                           .seed = static_cast<std::uint64_t>(seed >= 0 ? seed : 1),
                           .advanced = monkeyAdvanced};
    // Careless play could erase progress: it plays in a folder of its own.
    const lab::LabOptions scratch = lab::RunOptions(options, "monkey");
    // Called once at the start and again whenever the game has quit, each time with the same
    // `scratch`, so progress carries over between launches. The capture by reference holds because
    // RunMonkey returns before `scratch` goes away. A null game makes RunMonkey return false
    // without its JSON line, so the reason is printed here.
    auto launch = [&scratch]() {
      std::string error;
      auto game = lab::LabGame::Start(scratch, error);
      if (!game) std::fprintf(stderr, "quibbly-lab: %s\n", error.c_str());
      return game;
    };
    return lab::RunMonkey(launch, run, std::cout) ? 0 : 1;
  }
  // Done ahead of the shared launch, so that a bad request ends with 2 before any game is started.
  if (shots.Chosen()) {
    if (auto error = lab::PrepareShots(shotsOptions, options)) {
      std::fprintf(stderr, "quibbly-lab: %s\n", error->c_str());
      return 2;
    }
  }

  if (bench.Chosen()) {
    // The bench unlocks and plays levels: in a folder of its own, not on the progress.
    const lab::LabOptions scratch = lab::RunOptions(options, "bench");
    // Works on a fresh copy for each launch, so the pictures and level of one measurement don't
    // leak into the next. Both are overwritten, so --blind and a level from the launch options
    // don't count here.
    auto launch = [&scratch](bool pictures, const std::string& level) {
      lab::LabOptions run = scratch;
      run.pictures = pictures;
      run.game.level = level;
      std::string error;
      auto game = lab::LabGame::Start(run, error);
      if (!game) std::fprintf(stderr, "quibbly-lab: %s\n", error.c_str());
      return game;
    };
    return lab::RunBench(launch, benchOnly, std::cout) ? 0 : 1;
  }

  // Each proof is replayed from a launch of its own.
  if (levels.Chosen()) return lab::Levels(options, std::cout) ? 0 : 1;
  // Tested before the plain solve: `solve` is chosen in both cases, and the other order would
  // never look at --bounces.
  if (solve.Chosen() && solveBounces)
    return lab::SolveMinimumBounces(options, solveLevel, std::cout) ? 0 : 1;
  if (solve.Chosen()) return lab::Solve(options, solveLevel, std::cout) ? 0 : 1;
  if (rate.Chosen()) return lab::Rate(options, rateOptions, std::cout) ? 0 : 1;
  if (dailies.Chosen()) return lab::Dailies(options, dailiesOptions, std::cout) ? 0 : 1;
  if (marathon.Chosen()) return lab::Marathon(options, marathonOptions, std::cout) ? 0 : 1;
  std::string error;
  // `game` owns the running game until main returns; the commands below only borrow it.
  auto game = lab::LabGame::Start(options, error);
  if (!game) {
    std::fprintf(stderr, "quibbly-lab: %s\n", error.c_str());
    return 1;
  }
  // A place outside the table is passed over silently: with 10 themes, 0 to 9 are taken, while 10
  // leaves the theme as it was at launch. The bound also makes the cast to int lossless.
  if (theme >= 0 && theme < Data::Themes().Length()) {
    DTheme::SetCurrent(Data::Themes().Item(static_cast<int>(theme)));
    DTheme::RefreshThemeItems();
  }
  if (drive.Chosen()) {
    // Declared outside the test because the call below needs it still open; for "-" it is never
    // opened.
    std::ifstream file;
    if (scriptPath != "-") {
      file.open(scriptPath);
      if (!file) {
        std::fprintf(stderr, "quibbly-lab: cannot read %s\n", scriptPath.c_str());
        return 1;
      }
    }
    // Both arms are lvalues that meet as std::istream, so the stream is passed by reference and
    // nothing is copied.
    return lab::Drive(*game, scriptPath == "-" ? std::cin : file, std::cout) ? 0 : 1;
  }
  if (map.Chosen()) {
    // --out beats FILE, and FILE beats the default: `map Foo` writes Foo.png, and `map Foo a.png
    // --out b.png` writes b.png.
    std::string file = !mapOut.empty() ? mapOut : !mapFile.empty() ? mapFile : mapName + ".png";
    return lab::DrawMap(mapName, file, std::cout) ? 0 : 1;
  }
  if (shots.Chosen()) return lab::Shots(*game, shotsOptions, std::cout) ? 0 : 1;
  if (backgrounds.Chosen()) {
    return lab::BackgroundSheet(*game, backgroundsPrefix, backgroundsThemes, std::cout) ? 0 : 1;
  }
  if (effects.Chosen()) {
    return lab::EffectSheet(*game, effectsPrefix, effectsThemes, std::cout) ? 0 : 1;
  }
  // Tested before the plain sheet, which would otherwise catch it. The prefix and --themes aren't
  // passed on in this case.
  if (sheet.Chosen() && !sheetPlay.empty()) {
    return lab::DriveEachCharacter(*game, sheetPlay, std::cout) ? 0 : 1;
  }
  if (sheet.Chosen()) {
    return lab::CharacterSheet(*game, sheetPrefix, sheetThemes, std::cout) ? 0 : 1;
  }
  // Each subcommand declared above returns before this point, and the parser is told to require
  // one. A new subcommand without a branch of its own would start the game, do nothing and still
  // report success.
  return 0;
}
