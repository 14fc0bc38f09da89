#include "tools/lab/proofs.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/inspection.h"
#include "core/game_files.h"
#include "engine/platform/json.h"
#include "gameplay/level/level_common.h"
#include "tools/lab/drive.h"
#include "tools/lab/pickup_watch.h"

namespace lab {
namespace {

namespace fs = std::filesystem;
constexpr const char* kProofExtension = ".drive";

}  // namespace

std::string ProofsDir() { return (fs::path(GameFiles::AssetsDir()) / "proofs").string(); }

std::string ProofPath(const std::string& level) {
  return (fs::path(ProofsDir()) / (level + kProofExtension)).string();
}

std::vector<std::string> ProvenLevels() {
  std::vector<std::string> levels;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(ProofsDir(), error)) {
    if (entry.path().extension() == kProofExtension) levels.push_back(entry.path().stem().string());
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

ProofRun Replay(const std::string& level, const std::string& script, const LabOptions& base,
                const std::string& dataDir) {
  ProofRun run;
  run.level = level;
  LabOptions options = base;
  options.game.level = level;
  options.game.dataDir = dataDir;
  options.game.windowSize = kProofScreen;
  options.pictures = false;
  std::error_code ignored;
  fs::remove_all(dataDir, ignored);
  fs::create_directories(dataDir, ignored);
  {
    std::string error;
    auto game = LabGame::Start(options, error);
    if (!game) {
      run.error = error;
      return run;
    }
    PickupWatch pickups;
    int frames = 0;
    game->WatchFrames([&] {
      LevelCommon* current = LevelCommon::CurrentLevel();
      if (!current || run.won) return;
      pickups.Look();
      ++frames;
      run.died = run.died || current->didBallDie();
      if (current->didWinLevel()) {
        run.won = true;
        run.pickups = pickups.Count();
        run.seconds = frames / 60.0;
      }
    });
    std::istringstream steps(script);
    std::ostringstream out;
    if (!Drive(*game, steps, out)) run.error = out.str();
    game->WatchFrames(nullptr);
    app::Inspection state = app::Inspect(game->Game());
    run.mode = state.mode;
    run.bounces = state.bounces;
  }
  fs::remove_all(dataDir, ignored);
  return run;
}

ProofRun ReplayProof(const std::string& level, const LabOptions& base, const std::string& dataDir) {
  std::ifstream file(ProofPath(level));
  std::stringstream script;
  script << file.rdbuf();
  if (!file) {
    ProofRun run;
    run.level = level;
    run.error = "cannot read " + ProofPath(level);
    return run;
  }
  return Replay(level, script.str(), base, dataDir);
}

void WriteRun(const ProofRun& run, std::ostream& out) {
  using engine::Json;
  std::vector<std::pair<std::string, Json>> members = {
      {"level", Json::MakeString(run.level)},        {"mode", Json::MakeString(run.mode)},
      {"won", Json::MakeBool(run.won && !run.died)}, {"pickups", Json::MakeNumber(run.pickups)},
      {"bounces", Json::MakeNumber(run.bounces)},    {"seconds", Json::MakeNumber(run.seconds)},
  };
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
  for (const std::string& level : ProvenLevels()) {
    ProofRun run = ReplayProof(level, base, (fs::path(dataRoot) / level).string());
    WriteRun(run, out);
    all = all && run.Proves();
  }
  return all;
}

}  // namespace lab
