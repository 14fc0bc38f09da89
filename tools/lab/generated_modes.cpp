#include "tools/lab/generated_modes.h"

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "content/sheet_daily_challenges.h"
#include "core/assets.h"
#include "core/data.h"
#include "core/game_files.h"
#include "engine/platform/json.h"
#include "engine/platform/trusted_clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/random.h"
#include "engine/scene/service_store.h"
#include "gameplay/geometry/line_path_mover.h"
#include "gameplay/track/level_piece.h"
#include "gameplay/track/piece_file.h"
#include "gameplay/track/procedural_level.h"
#include "tools/lab/opened_save.h"
#include "tools/lab/simulated_player.h"
#include "tools/lab/visit.h"

namespace lab {
namespace {

namespace fs = std::filesystem;
using engine::Json;

constexpr double kSwitchSeconds = 1.5;  // a cross-fade is one second of UI time
// How hard the player goes after the pickups in each life, the first the steady default.
constexpr float kRetryPulls[] = {0.6f, 1.2f, 0.3f, 2.0f, 0.9f, 1.6f, 0.45f};
constexpr float kRetryLineErrorUnits = 0.1f;  // and after a death its hand is a little unsteady
constexpr double kRetryTimingErrorSeconds = 0.02;
constexpr int kFlips = static_cast<int>(PieceFlipState::MAX);
static_assert(std::size(kFlipNames) == kFlips);

// A person who died tries it differently the next time: goes after the pickups more or
// less, and never draws quite the same line twice.
PlayStyle Retrying(int deaths) {
  PlayStyle style;
  style.pickupPull = kRetryPulls[static_cast<std::size_t>(deaths) % std::size(kRetryPulls)];
  if (deaths > 0) {
    style.lineErrorUnits = kRetryLineErrorUnits;
    style.timingErrorSeconds = kRetryTimingErrorSeconds;
    style.unsteadySeed = static_cast<unsigned>(deaths);
  }
  return style;
}

// Every pool piece that the ball reaches, by the flip it stood under, and how often
// with all of its obstacles on.
class Tally {
 public:
  Tally() {
    for (const PieceTemplateRef& piece : ProceduralLevel::levelPieces()) {
      Entry entry;
      entry.difficulty = piece->difficultyFrom;
      entry.obstacles = piece->obstaclesCount;
      PieceFile file = PieceFile::Load(
          (fs::path(GameFiles::AssetsDir()) / "pieces" / (piece->Name() + ".json")).string());
      entry.canFlipHorizontal = file.canFlipHorizontal;
      entry.canFlipVertical = file.canFlipVertical;
      for (int flip = 0; flip < kFlips; ++flip) {
        bool horizontal = flip & 1, vertical = flip & 2;
        entry.allowed[flip] =
            (!horizontal || file.canFlipHorizontal) && (!vertical || file.canFlipVertical);
      }
      order_.push_back(piece->Name());
      pool_[piece->Name()] = entry;
    }
  }

  // Counts a piece that the ball has reached for the first time in its level.
  void Reached(const LevelPiece& piece) {
    auto found = pool_.find(piece.Object().Name());
    if (found == pool_.end()) return;  // not a pool piece
    Entry& entry = found->second;
    int flip = FlipOf(piece);
    ++entry.seen[flip];
    if (ActiveObstacles(piece) == entry.obstacles) ++entry.allOn[flip];
  }

  // A piece of a daily challenge as the generator makes it, foreseen from the seed.
  struct Foreseen {
    std::string piece;
    int flip = 0;        // as it stands, within what the piece allows
    bool allOn = false;  // all of its obstacles on
  };
  std::vector<Foreseen> Foresee(int seed) const {
    std::vector<Foreseen> track;
    const DataTypes::DailyChallenges& row = ProceduralLevel::GetDailyDifficulty(seed);
    engine::Random::SetSeed(seed);
    const int length = engine::Random::Range(row.levelLengthMin, row.levelLengthMax);
    for (int p = 0; p < length; ++p) {
      int s = ProceduralLevel::GetCurrentPieceSeed(seed, p);
      float difficulty = ProceduralLevel::GetDifficultyFinite(
          s, p, row.startDifficulty, row.endDifficulty, row.variation, length);
      PieceTemplateRef piece = ProceduralLevel::GenerateLevelPiece(s, p, difficulty);
      auto found = piece ? pool_.find(piece->Name()) : pool_.end();
      if (found == pool_.end()) continue;
      const Entry& entry = found->second;
      int drawn = static_cast<int>(ProceduralLevel::GeneratePieceFlipState(s, p, *piece));
      int flip = ((drawn & 1) && entry.canFlipHorizontal ? 1 : 0) +
                 ((drawn & 2) && entry.canFlipVertical ? 2 : 0);
      int obstacles = ProceduralLevel::GeneratePieceObstacleFlags(s, p, *piece, difficulty);
      bool allOn =
          entry.obstacles == 0 || obstacles == static_cast<int>((1u << entry.obstacles) - 1);
      track.push_back({piece->Name(), flip, allOn});
    }
    return track;
  }

  // The pairs of pool piece and flip not yet met with all their obstacles on that the
  // daily challenge of the day with this seed brings.
  std::set<std::string> Brings(int seed) const {
    std::set<std::string> brings;
    for (const Foreseen& piece : Foresee(seed)) {
      if (piece.allOn && pool_.at(piece.piece).allOn[piece.flip] == 0)
        brings.insert(piece.piece + " " + kFlipNames[piece.flip]);
    }
    return brings;
  }

  void Write(std::ostream& out, const std::string& run) const {
    int pairs = 0, seen = 0, seenAllOn = 0;
    for (const std::string& name : order_) {
      const Entry& entry = pool_.at(name);
      std::vector<std::pair<std::string, Json>> flips;
      std::vector<Json> missing, missingAllOn;
      for (int flip = 0; flip < kFlips; ++flip) {
        if (!entry.allowed[flip]) continue;
        ++pairs;
        flips.emplace_back(kFlipNames[flip], Json::MakeNumber(entry.seen[flip]));
        if (entry.seen[flip] > 0) {
          ++seen;
        } else {
          missing.push_back(Json::MakeString(kFlipNames[flip]));
        }
        if (entry.allOn[flip] > 0) {
          ++seenAllOn;
        } else {
          missingAllOn.push_back(Json::MakeString(kFlipNames[flip]));
        }
      }
      out << Json::MakeObject({{"piece", Json::MakeString(name)},
                               {"difficulty", Json::MakeNumber(entry.difficulty)},
                               {"obstacles", Json::MakeNumber(entry.obstacles)},
                               {"seen", Json::MakeObject(std::move(flips))},
                               {"unseen", Json::MakeArray(std::move(missing))},
                               {"neverAllObstaclesOn", Json::MakeArray(std::move(missingAllOn))}})
                 .Dump()
          << "\n";
    }
    out << Json::MakeObject({{"tally", Json::MakeString(run)},
                             {"pairs", Json::MakeNumber(pairs)},
                             {"seen", Json::MakeNumber(seen)},
                             {"seenWithAllObstaclesOn", Json::MakeNumber(seenAllOn)}})
               .Dump()
        << std::endl;
  }

 private:
  struct Entry {
    int difficulty = 0, obstacles = 0;
    bool canFlipHorizontal = true, canFlipVertical = true;
    bool allowed[kFlips] = {};
    int seen[kFlips] = {};
    int allOn[kFlips] = {};
  };
  std::vector<std::string> order_;
  std::map<std::string, Entry> pool_;
};

// The local date as the game's own clock reads it.
std::string Date() {
  engine::CivilTime now = engine::Services().Get<engine::TrustedClock>().NowLocal();
  return fmt::format("{:04}-{:02}-{:02}", now.year, now.month, now.day);
}

double WallSecondsSince(std::chrono::steady_clock::time_point began) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

// The days played and what came of them.
struct DaysPlayed {
  std::map<std::string, int> difficulties;
  int days = 0, won = 0, deaths = 0;

  void Write(std::ostream& out, const std::string& run) const {
    std::vector<std::pair<std::string, Json>> seen;
    for (const auto& [name, count] : difficulties) seen.emplace_back(name, Json::MakeNumber(count));
    out << Json::MakeObject({{"days", Json::MakeString(run)},
                             {"played", Json::MakeNumber(days)},
                             {"won", Json::MakeNumber(won)},
                             {"deaths", Json::MakeNumber(deaths)},
                             {"difficulties", Json::MakeObject(std::move(seen))}})
               .Dump()
        << std::endl;
  }
};

// The seed of the day that begins at `dayStart` (local ticks), as the game makes it.
int DaySeed(std::int64_t dayStart) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(dayStart));
}

// Plays the daily challenge of the day `ticks` (local) falls in, coming back to the
// game then: the day rolls over at local midnight, and the game's clock keeps to the
// time that passes, not to the device's clock, so the time away has to pass.
bool PlayDay(LabGame& lab, Visit& visit, Tally& tally, std::int64_t ticks, int maxDeaths,
             DaysPlayed& played, std::ostream& out) {
  auto& clock = engine::Services().Get<engine::TrustedClock>();
  if (ticks > clock.NowLocalTicks()) {
    if (!visit.GoHome()) return false;
    lab.Away(static_cast<double>(ticks - clock.NowLocalTicks()) / engine::kTicksPerSecond);
  }
  const std::string date = Date();
  auto began = std::chrono::steady_clock::now();
  auto* level = visit.StartMode("InternalOnClickDailyChallenge")
                    ? dynamic_cast<ProceduralLevel*>(LevelCommon::CurrentLevel())
                    : nullptr;
  if (!level) {
    out << Json::MakeObject({{"day", Json::MakeString(date)},
                             {"error", Json::MakeString("the daily challenge did not start")}})
               .Dump()
        << std::endl;
    return false;
  }
  // The row the mode-select screen named: the one of the level's seed.
  const std::string difficulty = ProceduralLevel::GetDailyDifficulty(level->levelSeed()).id;
  const int pieces = level->levelLength();
  std::vector<Json> track;
  for (const Tally::Foreseen& piece : tally.Foresee(level->levelSeed())) {
    track.push_back(Json::MakeString(piece.flip == 0 ? piece.piece
                                                     : piece.piece + " " + kFlipNames[piece.flip]));
  }
  visit.NewLevel();
  Visit::Lives lives = visit.Play(maxDeaths, Retrying);
  const bool won = lives.outcome == SimulatedPlayer::Outcome::Won;
  ++played.difficulties[difficulty];
  ++played.days;
  played.won += won ? 1 : 0;
  played.deaths += lives.deaths;
  out << Json::MakeObject({{"day", Json::MakeString(date)},
                           {"difficulty", Json::MakeString(difficulty)},
                           {"pieces", Json::MakeNumber(pieces)},
                           {"deaths", Json::MakeNumber(lives.deaths)},
                           {"checkpointRestarts", Json::MakeNumber(lives.checkpointRestarts)},
                           {"won", Json::MakeBool(won)},
                           {"outcome", Json::MakeString(OutcomeName(lives.outcome))},
                           {"reached", Json::MakeNumber(visit.Furthest() + 1)},
                           {"wallSeconds", Json::MakeNumber(WallSecondsSince(began))},
                           {"track", Json::MakeArray(std::move(track))}})
             .Dump()
      << std::endl;
  lab.Seconds(kSwitchSeconds);
  return true;
}

// Later days, chosen greedily, whose challenges bring the pairs of pool piece and
// flip not met yet with all their obstacles on; in date order, as local ticks.
std::vector<std::int64_t> CoverDays(const Tally& tally, std::int64_t after, int lookDays,
                                    std::int64_t timeOfDay) {
  std::vector<std::pair<std::int64_t, std::set<std::string>>> days;
  const std::int64_t firstDay = after - after % engine::kTicksPerDay + engine::kTicksPerDay;
  for (int day = 0; day < lookDays; ++day) {
    std::int64_t start = firstDay + day * engine::kTicksPerDay;
    std::set<std::string> brings = tally.Brings(DaySeed(start));
    if (!brings.empty()) days.emplace_back(start + timeOfDay, std::move(brings));
  }
  std::vector<std::int64_t> chosen;
  for (;;) {
    auto best = std::max_element(days.begin(), days.end(), [](const auto& a, const auto& b) {
      return a.second.size() < b.second.size();
    });
    if (best == days.end() || best->second.empty()) break;
    chosen.push_back(best->first);
    const std::set<std::string> taken = best->second;
    for (auto& [start, brings] : days) {
      for (const std::string& pair : taken) brings.erase(pair);
    }
  }
  std::sort(chosen.begin(), chosen.end());
  return chosen;
}

}  // namespace

bool Dailies(const LabOptions& base, const DailiesOptions& run, std::ostream& out) {
  auto lab = Launch(RunOptions(base, "dailies"), out);
  if (!lab) return false;
  OpenTheGeneratedModes();
  Tally tally;
  Visit visit(*lab, &out);
  visit.WhenReached([&tally](LevelPiece& piece) { tally.Reached(piece); });
  const std::int64_t first = engine::Services().Get<engine::TrustedClock>().NowLocalTicks();
  const int maxDeaths = static_cast<int>(run.maxDeaths);
  DaysPlayed consecutive;
  for (int day = 0; day < run.days; ++day) {
    // The player comes back each day at the same hour.
    if (!PlayDay(*lab, visit, tally, first + day * engine::kTicksPerDay, maxDeaths, consecutive,
                 out)) {
      return false;
    }
  }
  consecutive.Write(out, "consecutive");
  tally.Write(out, "consecutive");
  bool all = consecutive.won == consecutive.days;
  if (run.coverDays <= 0) return all;
  const std::int64_t last = first + (run.days - 1) * engine::kTicksPerDay;
  DaysPlayed cover;
  for (std::int64_t ticks :
       CoverDays(tally, last, static_cast<int>(run.coverDays), first % engine::kTicksPerDay)) {
    if (!PlayDay(*lab, visit, tally, ticks, maxDeaths, cover, out)) return false;
  }
  cover.Write(out, "cover");
  tally.Write(out, "withCover");
  return all && cover.won == cover.days;
}

bool Marathon(const LabOptions& base, const MarathonOptions& run, std::ostream& out) {
  auto lab = Launch(RunOptions(base, "marathon"), out);
  if (!lab) return false;
  OpenTheGeneratedModes();
  Tally tally;
  Visit visit(*lab, &out);
  visit.WhenReached([&tally](LevelPiece& piece) { tally.Reached(piece); });
  auto began = std::chrono::steady_clock::now();
  if (!visit.StartMode("InternalOnClickMarathon")) {
    out << Json::MakeObject({{"error", Json::MakeString("the marathon did not start")}}).Dump()
        << std::endl;
    return false;
  }
  const int goal = static_cast<int>(run.pieces);
  auto there = [goal] {
    auto* track = dynamic_cast<LevelBase*>(LevelCommon::CurrentLevel());
    return track && track->currentBallIndexRaw() >= goal;
  };
  Visit::Lives lives =
      visit.Play(static_cast<int>(run.maxDeaths), Retrying, there, run.retryCheckpoints);
  const int passed = std::max(0, visit.Furthest());  // the pieces behind the ball
  std::vector<Json> checkpoints;
  for (int piece : lives.checkpoints) checkpoints.push_back(Json::MakeNumber(piece));
  out << Json::MakeObject({{"marathon", Json::MakeNumber(goal)},
                           {"passed", Json::MakeNumber(passed)},
                           {"deaths", Json::MakeNumber(lives.deaths)},
                           {"checkpointRestarts", Json::MakeNumber(lives.checkpointRestarts)},
                           {"checkpoints", Json::MakeArray(std::move(checkpoints))},
                           {"outcome", Json::MakeString(OutcomeName(lives.outcome))},
                           {"wallSeconds", Json::MakeNumber(WallSecondsSince(began))}})
             .Dump()
      << std::endl;
  tally.Write(out, "marathon");
  return lives.outcome == SimulatedPlayer::Outcome::Stopped;
}

}  // namespace lab
