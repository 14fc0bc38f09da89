#include "tools/lab/rate.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "engine/platform/json.h"
#include "tools/lab/opened_save.h"
#include "tools/lab/proofs.h"
#include "tools/lab/simulated_player.h"
#include "tools/lab/visit.h"

namespace lab {
namespace {

using engine::Json;

constexpr int kLevelsPerSet = 12;
constexpr float kLineErrorUnits = 0.25f;
constexpr double kTimingErrorSeconds = 0.05;

// Every life plays for the finish, taking only the pickups on its way (how forgiving
// the route is), with a hand that shakes its own way. Hand 0's lives are seeded 1, 2,
// 3...; each further hand starts its lives far from the others'.
constexpr unsigned kHandSeedStep = 0x9E3779B9u;

PlayStyle UnsteadyHand(int hand, int deaths) {
  PlayStyle style;
  style.pickupPull = 0;
  style.lineErrorUnits = kLineErrorUnits;
  style.timingErrorSeconds = kTimingErrorSeconds;
  style.unsteadySeed =
      static_cast<unsigned>(deaths + 1) + static_cast<unsigned>(hand) * kHandSeedStep;
  return style;
}

struct SetLevel {
  std::string id, templateName;
};

struct Rated {
  int deaths = 0;
  bool finished = false;
  int checkpointRestarts = 0;
};

// A level's figures over its hands.
struct Hands {
  int played = 0, deaths = 0, finishes = 0, checkpointRestarts = 0, worstDeaths = 0;

  void Add(const Rated& rated) {
    ++played;
    deaths += rated.deaths;
    finishes += rated.finished ? 1 : 0;
    checkpointRestarts += rated.checkpointRestarts;
    worstDeaths = std::max(worstDeaths, rated.deaths);
  }
  double Mean(int total) const { return played > 0 ? static_cast<double>(total) / played : 0; }
};

// The set levels in table order; the tables live in a running game.
std::vector<SetLevel> SetLevels(const LabOptions& options, std::ostream& out) {
  std::vector<SetLevel> levels;
  auto lab = Launch(RunOptions(options, "rate"), out);
  if (!lab) return levels;
  for (const auto& row : Data::SetLevels()) levels.push_back({row.id, row.templateName});
  return levels;
}

// One level, from a launch of its own over a save that has won every level before
// it; false when its tile could not be reached.
bool RateLevel(const LabOptions& options, int position, int hand, const RateOptions& rate,
               std::ostream& out, Rated& rated) {
  auto lab = Launch(RunOptions(options, "rate"), out);
  if (!lab) return false;
  OpenSetLevel(position);
  Visit visit(*lab, rate.places ? &out : nullptr);
  if (!visit.StartSetLevel(position)) return false;
  Visit::Lives lives =
      visit.Play(rate.maxDeaths, [hand](int deaths) { return UnsteadyHand(hand, deaths); });
  rated.finished = lives.outcome == SimulatedPlayer::Outcome::Won;
  rated.deaths = lives.deaths;
  rated.checkpointRestarts = lives.checkpointRestarts;
  return lives.outcome != SimulatedPlayer::Outcome::NoLevel;
}

double WallSecondsSince(std::chrono::steady_clock::time_point began) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

}  // namespace

bool Rate(const LabOptions& base, const RateOptions& rate, std::ostream& out) {
  LabOptions options = base;
  options.game.level.clear();  // every level is reached through the menus
  options.game.windowSize = kProofScreen;
  const std::vector<SetLevel> levels = SetLevels(options, out);
  const int count = static_cast<int>(levels.size());
  bool ok = count > 0;
  int tried = 0;
  const int hands = std::max(1, static_cast<int>(rate.hands));
  for (int set = static_cast<int>(rate.firstSet); set <= rate.lastSet; ++set) {
    int deaths = 0, finishes = 0, unfinished = 0;
    for (int i = (set - 1) * kLevelsPerSet; i < set * kLevelsPerSet && i < count; ++i) {
      const SetLevel& level = levels[static_cast<std::size_t>(i)];
      if (!rate.only.empty() && rate.only != level.id && rate.only != level.templateName) continue;
      ++tried;
      auto began = std::chrono::steady_clock::now();
      Hands rated;
      for (int hand = 0; hand < hands; ++hand) {
        Rated life;
        if (!RateLevel(options, i, hand, rate, out, life)) break;
        rated.Add(life);
      }
      if (rated.played < hands) {
        out << Json::MakeObject({{"level", Json::MakeString(level.templateName)},
                                 {"error", Json::MakeString("could not be reached and played")}})
                   .Dump()
            << std::endl;
        ok = false;
        continue;
      }
      deaths += rated.deaths;
      finishes += rated.finishes;
      unfinished += hands - rated.finishes;
      // With one hand these are its own figures; with more, means over the hands.
      out << Json::MakeObject(
                 {{"set", Json::MakeNumber(set)},
                  {"level", Json::MakeString(level.templateName)},
                  {"hands", Json::MakeNumber(hands)},
                  {"deaths", Json::MakeNumber(rated.Mean(rated.deaths))},
                  {"worstDeaths", Json::MakeNumber(rated.worstDeaths)},
                  {"finished", Json::MakeBool(rated.finishes == hands)},
                  {"finishes", Json::MakeNumber(rated.finishes)},
                  {"checkpointRestarts", Json::MakeNumber(rated.Mean(rated.checkpointRestarts))},
                  {"wallSeconds", Json::MakeNumber(WallSecondsSince(began))}})
                 .Dump()
          << std::endl;
    }
    if (finishes + unfinished == 0) continue;
    // Deaths per finish over every hand of every level of the set.
    double perFinish = finishes > 0 ? static_cast<double>(deaths) / finishes : -1;
    out << Json::MakeObject({{"set", Json::MakeNumber(set)},
                             {"hands", Json::MakeNumber(hands)},
                             {"deaths", Json::MakeNumber(deaths)},
                             {"finishes", Json::MakeNumber(finishes)},
                             {"unfinished", Json::MakeNumber(unfinished)},
                             {"deathsPerFinish", Json::MakeNumber(perFinish)}})
               .Dump()
        << std::endl;
  }
  if (!rate.only.empty() && tried == 0) {
    out << Json::MakeObject(
               {{"level", Json::MakeString(rate.only)},
                {"error", Json::MakeString("no set level of these sets is called so")}})
               .Dump()
        << std::endl;
    return false;
  }
  return ok;
}

}  // namespace lab
