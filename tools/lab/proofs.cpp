/*
 * Replays stored drive scripts in the real game and reports whether they win their levels. Levels
 * lists the proofs; for each one ReplayProof loads the script, Replay launches a game over an
 * emptied data folder and drives it, and WriteRun prints the outcome as a line of JSON. A proof's
 * name ties this together: it gives the script's path, the template and, by its prefix, whether
 * the run is held to a bounce target or to pickups.
 */
#include "tools/lab/proofs.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/inspection.h"
#include "content/d_minimum_bounce_level.h"
#include "core/game_files.h"
#include "engine/platform/json.h"
#include "gameplay/level/level_common.h"
#include "tools/lab/drive.h"
#include "tools/lab/minimum_bounces.h"
#include "tools/lab/opened_save.h"
#include "tools/lab/pickup_watch.h"

namespace lab {
namespace {

namespace fs = std::filesystem;
constexpr const char* kProofExtension = ".drive";
constexpr const char* kMinimumBounceFolder = "minimum_bounces";

// The proofs in one folder, by name, in name order.
std::vector<std::string> ProofsIn(const fs::path& folder, const std::string& prefix) {
  std::vector<std::string> proofs;
  std::error_code error;
  // With the error code, a missing folder gives an empty list instead of an exception. The order
  // of entries is unspecified, hence the sort below.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() == kProofExtension)
      proofs.push_back(prefix + entry.path().stem().string());
  }
  std::sort(proofs.begin(), proofs.end());
  return proofs;
}

}  // namespace

std::string ProofsDir() { return (fs::path(GameFiles::AssetsDir()) / "proofs").string(); }

std::string MinimumBounceProof(const std::string& templateName) {
  return std::string(kMinimumBounceFolder) + "/" + templateName;
}

bool IsMinimumBounceProof(const std::string& proof) {
  return proof.starts_with(MinimumBounceProof(""));
}

std::string ProvenTemplate(const std::string& proof) {
  // The prefix includes the slash: "minimum_bounces/Loop" gives "Loop", while a name without the
  // prefix is already the template.
  return IsMinimumBounceProof(proof) ? proof.substr(MinimumBounceProof("").size()) : proof;
}

std::string ProofPath(const std::string& proof) {
  return (fs::path(ProofsDir()) / (proof + kProofExtension)).string();
}

std::vector<std::string> ProvenLevels() {
  std::vector<std::string> proofs = ProofsIn(ProofsDir(), "");
  for (std::string& proof :
       ProofsIn(fs::path(ProofsDir()) / kMinimumBounceFolder, MinimumBounceProof(""))) {
    proofs.push_back(std::move(proof));
  }
  return proofs;
}

ProofRun Replay(const std::string& proof, const std::string& script, const LabOptions& base,
                const std::string& dataDir) {
  ProofRun run;
  run.level = ProvenTemplate(proof);
  const bool minimumBounces = IsMinimumBounceProof(proof);
  LabOptions options = base;
  // A minimum-bounce proof starts on the home screen and goes to its level itself.
  options.game.level = minimumBounces ? std::string() : run.level;
  options.game.dataDir = dataDir;
  options.game.windowSize = kProofScreen;
  options.pictures = false;
  std::error_code ignored;
  // Whatever dataDir holds is erased, so it must be a folder that can be lost.
  fs::remove_all(dataDir, ignored);
  fs::create_directories(dataDir, ignored);
  {
    std::string error;
    auto game = LabGame::Start(options, error);
    if (!game) {
      run.error = error;
      return run;
    }
    std::string rowId;
    if (minimumBounces) {
      const DMinimumBounceLevel* row = MinimumBounceRow(run.level);
      if (!row) {
        run.error = "no minimum-bounce level has the template " + run.level;
        return run;
      }
      rowId = row->id;
      run.bounceTarget = row->bounceTarget;
      OpenMinimumBounces();
    }
    PickupWatch pickups;
    int frames = 0;
    // The callback holds references to run, pickups and frames, so it is taken off again below
    // before they go out of scope. It stops recording at the win; a death before that stays noted
    // even if a later life wins.
    game->WatchFrames([&] {
      LevelCommon* current = LevelCommon::CurrentLevel();
      if (!current || run.won) return;
      // Looked at before the win is tested, so that a pickup taken in the winning frame still
      // counts.
      pickups.Look();
      ++frames;
      run.died = run.died || current->didBallDie();
      if (current->didWinLevel()) {
        run.won = true;
        run.pickups = pickups.Count();
        // 90 counted frames give 1.5 seconds; frames without a current level are not counted.
        run.seconds = frames / 60.0;
      }
    });
    std::istringstream steps(script);
    std::ostringstream out;
    // What Drive wrote is kept only when it fails, as the error text.
    if (!Drive(*game, steps, out)) run.error = out.str();
    game->WatchFrames(nullptr);
    // Read at the script's end, not at the win, and while the game still runs.
    app::Inspection state = app::Inspect(game->Game());
    run.mode = state.mode;
    run.bounces = state.bounces;
    // The menus could lead elsewhere: the win counts only in the level proven.
    if (minimumBounces && run.error.empty() &&
        (state.mode != "MinimumBounces" || state.level != rowId))
      run.error = "played " + state.mode + " \"" + state.level + "\", not \"" + rowId + "\"";
  }
  // The inner block has let go of the game by now, so its folder can be removed.
  fs::remove_all(dataDir, ignored);
  return run;
}

ProofRun ReplayProof(const std::string& proof, const LabOptions& base, const std::string& dataDir) {
  std::ifstream file(ProofPath(proof));
  std::stringstream script;
  script << file.rdbuf();
  if (!file) {
    ProofRun run;
    run.level = ProvenTemplate(proof);
    run.error = "cannot read " + ProofPath(proof);
    return run;
  }
  return Replay(proof, script.str(), base, dataDir);
}

void WriteRun(const ProofRun& run, std::ostream& out) {
  using engine::Json;
  std::vector<std::pair<std::string, Json>> members = {
      {"level", Json::MakeString(run.level)},        {"mode", Json::MakeString(run.mode)},
      {"won", Json::MakeBool(run.won && !run.died)}, {"pickups", Json::MakeNumber(run.pickups)},
      {"bounces", Json::MakeNumber(run.bounces)},    {"seconds", Json::MakeNumber(run.seconds)},
  };
  if (run.bounceTarget >= 0) members.emplace_back("target", Json::MakeNumber(run.bounceTarget));
  if (!run.error.empty()) members.emplace_back("error", Json::MakeString(run.error));
  out << Json::MakeObject(std::move(members)).Dump() << "\n";
}

bool Levels(const LabOptions& base, std::ostream& out) {
  bool all = true;
  const std::string dataRoot =
      (fs::path(base.game.dataDir.empty() ? fs::temp_directory_path().string()
                                          : base.game.dataDir) /
       "proofs")
          .string();
  for (const std::string& proof : ProvenLevels()) {
    // The slash in a minimum-bounce proof's name makes a nested folder, apart from that of the set
    // level with the same template.
    ProofRun run = ReplayProof(proof, base, (fs::path(dataRoot) / proof).string());
    WriteRun(run, out);
    // The replay comes before this test, so a failed proof does not keep the rest from running.
    all = all && run.Proves();
  }
  return all;
}

}  // namespace lab
