#include "tools/lab/rate.h"

#include <ostream>
#include <string>
#include <vector>

#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "engine/platform/json.h"
#include "tools/lab/proofs.h"
#include "tools/lab/simulated_player.h"

namespace lab {
namespace {

constexpr int kLevelsPerSet = 12;
constexpr float kLineErrorUnits = 0.25f;
constexpr double kTimingErrorSeconds = 0.05;
constexpr double kLifeSeconds = 180;  // far more than a steady run of any set level takes

struct Rated {
  int deaths = 0;
  bool finished = false;
};

// Lives of one level, each from a fresh launch with a hand that shakes differently.
bool RateLevel(const LabOptions& base, const std::string& level, const RateOptions& rate,
               Rated& rated) {
  LabOptions options = base;
  options.game.level = level;
  options.game.windowSize = kProofScreen;
  options.pictures = false;
  for (int life = 0; life <= rate.maxDeaths; ++life) {
    std::string error;
    auto lab = LabGame::Start(options, error);
    if (!lab) return false;
    PlayStyle style;
    style.pickupPull = 0;  // it plays for the finish: how forgiving the route is
    style.lineErrorUnits = kLineErrorUnits;
    style.timingErrorSeconds = kTimingErrorSeconds;
    style.unsteadySeed = static_cast<unsigned>(life + 1);
    SimulatedPlayer player(*lab, style);
    if (player.Play(kLifeSeconds) == SimulatedPlayer::Outcome::Won) {
      rated.finished = true;
      return true;
    }
    ++rated.deaths;  // a life that ran out of time counts as lost too
  }
  return true;
}

}  // namespace

// The set levels' template names, in order; the tables live in a running game.
std::vector<std::string> SetLevelNames(const LabOptions& options) {
  std::vector<std::string> names;
  std::string error;
  LabOptions blind = options;
  blind.pictures = false;
  auto lab = LabGame::Start(blind, error);
  if (!lab) return names;
  DataTypes::SheetSetLevels& rows = Data::SetLevels();
  for (int i = 0; i < rows.Length(); ++i) names.push_back(rows.Item(i).templateName);
  return names;
}

bool Rate(const LabOptions& options, const RateOptions& rate, std::ostream& out) {
  using engine::Json;
  const std::vector<std::string> names = SetLevelNames(options);
  const int count = static_cast<int>(names.size());
  bool ok = count > 0;
  for (int set = static_cast<int>(rate.firstSet); set <= rate.lastSet; ++set) {
    int deaths = 0, finishes = 0, unfinished = 0;
    for (int i = (set - 1) * kLevelsPerSet; i < set * kLevelsPerSet && i < count; ++i) {
      const std::string& level = names[static_cast<std::size_t>(i)];
      Rated rated;
      if (!RateLevel(options, level, rate, rated)) {
        out << Json::MakeObject({{"level", Json::MakeString(level)},
                                 {"error", Json::MakeString("could not start")}})
                   .Dump()
            << "\n";
        ok = false;
        continue;
      }
      deaths += rated.deaths;
      rated.finished ? ++finishes : ++unfinished;
      out << Json::MakeObject({{"set", Json::MakeNumber(set)},
                               {"level", Json::MakeString(level)},
                               {"deaths", Json::MakeNumber(rated.deaths)},
                               {"finished", Json::MakeBool(rated.finished)}})
                 .Dump()
          << std::endl;
    }
    double perFinish = finishes > 0 ? static_cast<double>(deaths) / finishes : -1;
    out << Json::MakeObject({{"set", Json::MakeNumber(set)},
                             {"deaths", Json::MakeNumber(deaths)},
                             {"finishes", Json::MakeNumber(finishes)},
                             {"unfinished", Json::MakeNumber(unfinished)},
                             {"deathsPerFinish", Json::MakeNumber(perFinish)}})
               .Dump()
        << std::endl;
  }
  return ok;
}

}  // namespace lab
