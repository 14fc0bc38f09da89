// `quibbly-lab solve --bounces LEVEL`: the simulated player goes to a minimum-bounce
// level through the menus and plays it, sparing its lines; the win with the fewest
// bounces, within the level's target, is written as its proof.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <vector>

#include "content/d_minimum_bounce_level.h"
#include "core/score_manager.h"
#include "engine/platform/json.h"
#include "tools/lab/drive.h"
#include "tools/lab/minimum_bounces.h"
#include "tools/lab/opened_save.h"
#include "tools/lab/proofs.h"
#include "tools/lab/simulated_player.h"
#include "tools/lab/solve.h"

namespace lab {
namespace {

namespace fs = std::filesystem;
using engine::Json;

// Game time for one style: Play makes it 14,400 frames at 60 a second, and a run still going by
// then counts as not won.
constexpr double kSolveSeconds = 240;
// The styles tried in turn, each from a fresh launch. Pickups count for nothing here:
// they differ in how long the player holds off drawing and how much room it leaves.
constexpr PlayStyle kStyles[] = {
    {.pickupPull = 0, .commitSteps = 8, .sparingMargin = 0.12f},
    {.pickupPull = 0, .commitSteps = 8, .sparingMargin = 0.25f},
    {.pickupPull = 0, .commitSteps = 0, .sparingMargin = 0.12f},
    {.pickupPull = 0, .commitSteps = 20, .sparingMargin = 0.12f},
    {.pickupPull = 0, .commitSteps = 0, .sparingMargin = 0.25f},
    {.pickupPull = 0, .commitSteps = 20, .sparingMargin = 0.25f},
    {.pickupPull = 0, .commitSteps = 4, .sparingMargin = 0.18f},
    {.pickupPull = 0, .commitSteps = 14, .sparingMargin = 0.18f},
};

// What one style achieved. `script` holds the menu steps first and the player's touches after
// them, so it replays from the home screen.
struct Try {
  bool won = false;
  int bounces = 0, lines = 0, frames = 0;
  std::vector<std::string> script;
};

// The level as its row describes it, filled in by PlayOnce and read again for the proof and the
// result line.
struct Level {
  std::string id, templateName;
  int position = 0, target = 0;
};

// One run from a fresh launch over an empty data folder; none when the level can't
// be found or reached.
std::optional<Try> PlayOnce(const LabOptions& options, const std::string& level,
                            const PlayStyle& style, Level& found, std::string& error) {
  // This has to come before the launch, so that the game doesn't start on what an earlier style
  // saved.
  std::error_code ignored;
  fs::remove_all(options.game.dataDir, ignored);
  fs::create_directories(options.game.dataDir, ignored);
  auto lab = LabGame::Start(options, error);
  if (!lab) return std::nullopt;
  const DMinimumBounceLevel* row = MinimumBounceRow(level, &found.position);
  if (!row) {
    error = "no minimum-bounce level is called " + level;
    return std::nullopt;
  }
  // The right side is built in full before it is assigned, so the position that the lookup has
  // just stored in `found` is carried over.
  found = {row->id, row->templateName, found.position, row->bounceTarget};
  // The road starts from a save in which the mode has opened, so this comes before Drive.
  OpenMinimumBounces();
  Try run;
  run.script = RoadToMinimumBounceLevel(found.position);
  std::stringstream road;
  for (const std::string& step : run.script) road << step << "\n";
  std::ostringstream log;
  // When a step of the road fails, what Drive logged becomes the error that the caller prints.
  if (!Drive(*lab, road, log)) {
    error = log.str();
    return std::nullopt;
  }
  SimulatedPlayer player(*lab, style);
  run.won = player.Play(kSolveSeconds) == SimulatedPlayer::Outcome::Won;
  run.bounces = ScoreManager::CurrentBounces();
  run.lines = player.Lines();
  run.frames = player.GetHand().Frame();
  // Appended after the road, in the order a replay needs: first to the level, then through it.
  for (const std::string& step : player.Script()) run.script.push_back(step);
  return run;
}

// Writes the run as a drive script under a comment line, ending with a `state` step; false when
// the file could not be opened.
bool WriteProof(const std::string& path, const Level& level, const Try& run) {
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  std::ofstream file(path);
  file << "# " << level.id << ", the minimum-bounce level: touches that win it in " << run.bounces
       << " bounces of its " << level.target << ", from the home screen of a save in which "
       << "the mode has opened; replay with quibbly-lab levels\n";
  for (const std::string& step : run.script) file << step << "\n";
  file << "wait 1\nstate\n";
  return static_cast<bool>(file);
}

}  // namespace

// Plays the level once in every style, with no early end, since a later style may win with fewer
// bounces even after one has met the target. An error in a run ends the command at once with an
// error line.
bool SolveMinimumBounces(const LabOptions& base, const std::string& level, std::ostream& out) {
  LabOptions options = base;
  // With no level named, the game isn't launched straight into one; the menu steps lead there.
  options.game.level.clear();
  options.game.windowSize = kProofScreen;
  options.pictures = false;
  // PlayOnce deletes its data folder, so it gets a subfolder of its own and the caller's folder
  // keeps its other contents. With no folder given, it goes under the system's temporary one.
  options.game.dataDir = (fs::path(base.game.dataDir.empty() ? fs::temp_directory_path().string()
                                                             : base.game.dataDir) /
                          "solve-minimum-bounces")
                             .string();
  auto began = std::chrono::steady_clock::now();
  Level found;
  std::optional<Try> best;
  int tries = 0;
  for (const PlayStyle& style : kStyles) {
    std::string error;
    std::optional<Try> run = PlayOnce(options, level, style, found, error);
    if (!run) {
      out << Json::MakeObject(
                 {{"level", Json::MakeString(level)}, {"error", Json::MakeString(error)}})
                 .Dump()
          << "\n";
      return false;
    }
    ++tries;
    // A win beats a loss, however few bounces the loss took, and between wins the lower count
    // stands. After a win in 7, a win in 5 replaces it; a second win in 5 does not, so ties go to
    // the earlier style.
    bool better = !best || (run->won && (!best->won || run->bounces < best->bounces));
    if (better) best = std::move(run);
  }
  std::error_code ignored;
  // The last game was closed when PlayOnce returned, so its folder can go.
  fs::remove_all(options.game.dataDir, ignored);
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  // `best` is set by now, as the first pass either filled it or returned. For a target of 5, a win
  // in 5 is proven; a win in 6 is reported as won, but writes no proof and returns false.
  const bool proven = best->won && best->bounces <= found.target;
  const std::string path = ProofPath(MinimumBounceProof(found.templateName));
  const bool written = proven && WriteProof(path, found, *best);
  out << Json::MakeObject({{"level", Json::MakeString(found.id)},
                           {"mode", Json::MakeString("MinimumBounces")},
                           {"won", Json::MakeBool(best->won)},
                           {"bounces", Json::MakeNumber(best->bounces)},
                           {"target", Json::MakeNumber(found.target)},
                           {"lines", Json::MakeNumber(best->lines)},
                           {"tries", Json::MakeNumber(tries)},
                           {"gameSeconds", Json::MakeNumber(best->frames / 60.0)},
                           {"wallSeconds", Json::MakeNumber(wall)},
                           {"proof", Json::MakeString(written ? path : "")}})
             .Dump()
      << "\n";
  return proven;
}

}  // namespace lab
