/*
 * Plays one level in up to eight passes, a new game for each, and keeps the best pass in local
 * variables: its outcome, pickups, touches and frame count. The loop ends early once the best pass
 * is a win with enough pickups. After it, the kept touches go into a proof file if they earned
 * one, and a JSON line sums up the result. A win short of pickups still returns true, but with an
 * empty "proof".
 */
#include "tools/lab/solve.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <vector>

#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "engine/platform/json.h"
#include "tools/lab/pickup_watch.h"
#include "tools/lab/proofs.h"
#include "tools/lab/simulated_player.h"

namespace lab {
namespace {

// Long enough for any level played steadily, the long community ones too.
constexpr double kSolveSeconds = 420;
// The styles tried in turn, from the steady default to going harder after pickups.
constexpr float kPickupPulls[] = {0.6f, 1.2f, 0.3f, 2.0f, 0.9f, 1.6f, 3.0f, 0.45f};

// Proofs go by template name: a file name without spaces.
std::string TemplateName(const std::string& level) {
  // Matches on the row's id; a text that is no id, such as a template name, comes back unchanged.
  DataTypes::SheetSetLevels& rows = Data::SetLevels();
  for (int i = 0; i < rows.Length(); ++i) {
    if (rows.Item(i).id == level) return rows.Item(i).templateName;
  }
  return level;
}

}  // namespace

bool Solve(const LabOptions& base, const std::string& level, std::ostream& out) {
  LabOptions options = base;
  options.game.level = level;
  // The proof's header names this same size, so a replay runs on the screen the touches were made
  // for.
  options.game.windowSize = kProofScreen;
  options.pictures = false;  // nothing to look at, and much quicker without drawing
  SimulatedPlayer::Outcome outcome = SimulatedPlayer::Outcome::NoLevel;
  std::vector<std::string> script;
  int taken = 0, lines = 0, frames = 0, tries = 0;
  std::string name = level;
  auto began = std::chrono::steady_clock::now();
  for (float pull : kPickupPulls) {
    std::string error;
    auto lab = LabGame::Start(options, error);
    if (!lab) {
      out << engine::Json::MakeObject({{"level", engine::Json::MakeString(level)},
                                       {"error", engine::Json::MakeString(error)}})
                 .Dump()
          << "\n";
      return false;
    }
    ++tries;
    name = TemplateName(level);
    // Sets the pickup pull alone; the other style fields keep their defaults, so the hand is
    // steady and a pass can be repeated.
    SimulatedPlayer player(*lab, {pull});
    PickupWatch pickups;
    lab->WatchFrames([&] { pickups.Look(); });
    SimulatedPlayer::Outcome tried = player.Play(kSolveSeconds);
    // The watcher refers to `pickups`, which is destroyed before `lab` at the end of the pass, so
    // it is unhooked here.
    lab->WatchFrames(nullptr);
    bool triedWon = tried == SimulatedPlayer::Outcome::Won;
    // The first try is kept whatever its outcome, so there is something to report. After a win
    // with 1 pickup, a loss with 3 changes nothing, a win with 2 replaces it, and another win with
    // 2 does not.
    bool better =
        tries == 1 ||
        (triedWon && (outcome != SimulatedPlayer::Outcome::Won || pickups.Count() > taken));
    if (better) {
      // The best try so far: a win before no win, more pickups before fewer.
      outcome = tried;
      taken = pickups.Count();
      script = player.Script();
      lines = player.Lines();
      frames = player.GetHand().Frame();
    }
    if (outcome == SimulatedPlayer::Outcome::Won && taken >= kPickupsToProve) break;
  }
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  bool won = outcome == SimulatedPlayer::Outcome::Won;
  std::string path = ProofPath(name);
  bool written = false;
  if (won && taken >= kPickupsToProve) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream file(path);
    file << "# " << name
         << ": touches that win it with every pickup in one life; replay with --level " << name
         << " --size " << kProofScreen.x << "x" << kProofScreen.y << "\n";
    for (const std::string& step : script) file << step << "\n";
    file << "wait 1\nstate\n";
    // A file that could not be opened leaves the stream failed, and the result line then shows no
    // proof.
    written = static_cast<bool>(file);
  }
  using engine::Json;
  out << Json::MakeObject({{"level", Json::MakeString(level)},
                           {"outcome", Json::MakeString(OutcomeName(outcome))},
                           {"pickups", Json::MakeNumber(taken)},
                           {"lines", Json::MakeNumber(lines)},
                           {"tries", Json::MakeNumber(tries)},
                           {"gameSeconds", Json::MakeNumber(frames / 60.0)},
                           {"wallSeconds", Json::MakeNumber(wall)},
                           {"proof", Json::MakeString(written ? path : "")}})
             .Dump()
      << "\n";
  return won;
}

}  // namespace lab
