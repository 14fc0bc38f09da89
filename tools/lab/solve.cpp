#include "tools/lab/solve.h"

#include <filesystem>
#include <fstream>
#include <ostream>

#include "core/game_files.h"
#include "engine/platform/json.h"
#include "tools/lab/simulated_player.h"

namespace lab {
namespace {
// Long enough for any set level played steadily.
constexpr double kSolveSeconds = 180;
}  // namespace

std::string ProofPath(const std::string& level) {
  return (std::filesystem::path(GameFiles::AssetsDir()) / "proofs" / (level + ".drive")).string();
}

bool Solve(LabGame& lab, const std::string& level, std::ostream& out) {
  SimulatedPlayer player(lab);
  SimulatedPlayer::Outcome outcome = player.Play(kSolveSeconds);
  bool won = outcome == SimulatedPlayer::Outcome::Won;
  std::string path = ProofPath(level);
  bool written = false;
  if (won) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream file(path);
    file << "# " << level << ": the simulated player's winning touches; run with --level " << level
         << "\n";
    for (const std::string& step : player.Script()) file << step << "\n";
    file << "wait 1\nstate\n";
    written = static_cast<bool>(file);
  }
  using engine::Json;
  out << Json::MakeObject({{"level", Json::MakeString(level)},
                           {"outcome", Json::MakeString(OutcomeName(outcome))},
                           {"lines", Json::MakeNumber(player.Lines())},
                           {"proof", Json::MakeString(written ? path : "")}})
             .Dump()
      << "\n";
  return won && written;
}

}  // namespace lab
