#include "tools/lab/generated_modes.h"

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/inspection.h"
#include "content/sheet_daily_challenges.h"
#include "content/sheet_set_levels.h"
#include "core/assets.h"
#include "core/data.h"
#include "core/game_files.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "engine/platform/json.h"
#include "engine/platform/trusted_clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/random.h"
#include "engine/scene/service_store.h"
#include "engine/scene/transform.h"
#include "gameplay/ball/ball.h"
#include "gameplay/geometry/line_path_mover.h"
#include "gameplay/track/level_piece.h"
#include "gameplay/track/piece_file.h"
#include "gameplay/track/procedural_level.h"
#include "tools/lab/course.h"
#include "tools/lab/simulated_player.h"

namespace lab {
namespace {

namespace fs = std::filesystem;
using engine::Json;

constexpr double kTapSeconds = 0.1;
constexpr double kSwitchSeconds = 1.5;  // a cross-fade is one second of UI time
constexpr double kPollSeconds = 0.1;
constexpr double kRetapSeconds = 0.5;
constexpr double kEndButtonsSeconds = 10;  // from a death or a win to a tappable end screen
constexpr double kLongestLifeSeconds = 3600;
constexpr int kStuckFrames = 120 * 60;  // so long without reaching a new piece: stuck
constexpr double kLetGoSeconds = 30;    // a ball left alone falls to a wall well within this
constexpr int kWayHomeTries = 8;
// How hard the player goes after the pickups in each life, the first the steady default.
constexpr float kRetryPulls[] = {0.6f, 1.2f, 0.3f, 2.0f, 0.9f, 1.6f, 0.45f};
constexpr float kRetryLineErrorUnits = 0.1f;  // and after a death its hand is a little unsteady
constexpr double kRetryTimingErrorSeconds = 0.02;
constexpr float kHitReach = 3;  // how far from a dead ball what killed it is looked for
constexpr int kFlips = static_cast<int>(PieceFlipState::MAX);
constexpr const char* kFlipNames[kFlips] = {"none", "horizontal", "vertical", "both"};

LevelBase* Track() { return dynamic_cast<LevelBase*>(LevelCommon::CurrentLevel()); }

int FlipOf(const LevelPiece& piece) {
  return (piece.IsHorizontalFlipped() ? 1 : 0) + (piece.IsVerticalFlipped() ? 2 : 0);
}

int ActiveObstacles(const LevelPiece& piece) {
  int active = 0;
  for (const auto& obstacle : piece.obstacles) {
    if (obstacle && obstacle.Get()->Object().ActiveInHierarchy()) ++active;
  }
  return active;
}

// The live piece that holds the ball, as the track itself finds it at a death.
LevelPiece* PieceUnderBall(LevelBase& track, glm::vec3 ball) {
  for (int slot = 0; slot < LevelBase::kLiveSlots; ++slot) {
    LevelPiece* piece = track.LivePiece(slot);
    if (piece && piece->IsBallWithin(ball)) return piece;
  }
  return track.LivePiece(track.currentBallLiveIndex());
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

  // A new level: its piece indexes count afresh.
  void NewLevel() { reached_.clear(); }
  int Furthest() const { return reached_.empty() ? -1 : *reached_.rbegin(); }

  // Looks at the running level; call it after every frame.
  void Look() {
    LevelBase* track = Track();
    if (!track || track->IsPaused()) return;
    int index = track->currentBallIndexRaw();
    if (index < 0 || (!track->Endless() && index >= track->levelPiecesCount())) return;
    if (reached_.count(index)) return;
    LevelPiece* piece = track->LivePiece(track->currentBallLiveIndex());
    if (!piece || piece->LivePieceIndex() != index) return;
    reached_.insert(index);
    auto found = pool_.find(piece->Object().Name());
    if (found == pool_.end()) return;  // not a pool piece
    Entry& entry = found->second;
    int flip = FlipOf(*piece);
    ++entry.seen[flip];
    if (ActiveObstacles(*piece) == entry.obstacles) ++entry.allOn[flip];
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
  std::set<int> reached_;
};

// The player's finger on the menus, and the lives it plays.
class Visit {
 public:
  Visit(LabGame& lab, Tally& tally, std::ostream& out) : lab_(lab), tally_(tally), out_(out) {
    lab_.WatchFrames([this] { tally_.Look(); });
  }
  ~Visit() { lab_.WatchFrames(nullptr); }

  std::string Screen() { return app::Inspect(lab_.Game()).screen; }
  bool Visible(const std::string& name) {
    for (const auto& button : app::Inspect(lab_.Game()).buttons) {
      if (button.name == name) return true;
    }
    return false;
  }
  bool Tap(const std::string& name) {
    for (const auto& button : app::Inspect(lab_.Game()).buttons) {
      if (button.name != name) continue;
      lab_.Press(button.pixels);
      lab_.Seconds(kTapSeconds);
      lab_.Release(button.pixels);
      lab_.Frames(1);
      return true;
    }
    return false;
  }
  // Waits, as a person would, until the button shows, then taps it and waits out
  // the change of screen.
  bool TapWhenShown(const std::string& name, double atMostSeconds = kEndButtonsSeconds) {
    for (double waited = 0; waited < atMostSeconds && !Visible(name); waited += kPollSeconds) {
      lab_.Seconds(kPollSeconds);
    }
    if (!Tap(name)) return false;
    lab_.Seconds(kSwitchSeconds);
    return true;
  }
  // Home from wherever the game stands: its home button, or else the back key.
  bool GoHome() {
    for (int i = 0; i < kWayHomeTries; ++i) {
      if (Screen() == "Home") return true;
      if (!Tap("OnClickHome")) {
        lab_.Back();
        lab_.Frames(1);
      }
      lab_.Seconds(kSwitchSeconds);
    }
    return Screen() == "Home";
  }
  // Taps the end screen's replay until the run is under way again, the game screen
  // open on a level whose ball is alive: the screen's buttons take taps only once
  // they have come in.
  bool Replay() {
    for (double waited = 0; waited < kEndButtonsSeconds; waited += kRetapSeconds) {
      LevelCommon* level = LevelCommon::CurrentLevel();
      if (Screen() == "Game" && level && !level->didBallDie()) return true;
      if (Screen() == "GameEnd") Tap("OnClickReplay");
      lab_.Seconds(kRetapSeconds);
    }
    return false;
  }
  // Draws nothing until the ball dies; false when it is still alive after a while.
  bool LetTheBallGo() {
    for (double waited = 0; waited < kLetGoSeconds; waited += kPollSeconds) {
      LevelCommon* level = LevelCommon::CurrentLevel();
      if (!level || level->didBallDie()) return level != nullptr;
      lab_.Seconds(kPollSeconds);
    }
    return false;
  }
  bool RestartFromPause() {
    if (!Tap("PauseButtonClicked")) return false;
    lab_.Seconds(kSwitchSeconds);
    if (!Tap("RestartClicked")) return false;
    lab_.Seconds(kPollSeconds);
    return Screen() == "Game";
  }
  bool StartMode(const std::string& tile) {
    return GoHome() && TapWhenShown("OnClickPlay") && TapWhenShown(tile) && Screen() == "Game";
  }

  struct Lives {
    SimulatedPlayer::Outcome outcome = SimulatedPlayer::Outcome::NoLevel;
    int deaths = 0;
    int checkpointRestarts = 0;  // lives begun at a checkpoint rather than the start
    std::set<int> checkpoints;   // the pieces they began on
  };

  // Plays lives until the level is won, `stop` says enough, or the deaths run out;
  // after each death the end screen's replay takes the run up at its checkpoint.
  // With `retryCheckpoints`, each new checkpoint reached is also tried at once from
  // the pause menu's restart, which in the marathon begins there.
  Lives Play(int maxDeaths, const std::function<bool()>& stop, bool retryCheckpoints = false) {
    Lives lives;
    int checkpoint = -1, retried = -1;
    for (;;) {
      // A person who died tries it differently the next time: goes after the pickups
      // more or less, and never draws quite the same line twice.
      PlayStyle style;
      style.pickupPull =
          kRetryPulls[static_cast<std::size_t>(lives.deaths) % std::size(kRetryPulls)];
      if (lives.deaths > 0) {
        style.lineErrorUnits = kRetryLineErrorUnits;
        style.timingErrorSeconds = kRetryTimingErrorSeconds;
        style.unsteadySeed = static_cast<unsigned>(lives.deaths);
      }
      SimulatedPlayer player(lab_, style);
      int furthest = tally_.Furthest(), since = 0;
      bool stuck = false, retry = false;
      player.StopWhen([&] {
        if (tally_.Furthest() != furthest) {
          furthest = tally_.Furthest();
          since = player.GetHand().Frame();
        }
        stuck = player.GetHand().Frame() - since > kStuckFrames;
        LevelCommon* level = LevelCommon::CurrentLevel();
        retry = retryCheckpoints && level && level->checkpointPieceIndex() > retried;
        return stuck || retry || (stop && stop());
      });
      lives.outcome = player.Play(kLongestLifeSeconds);
      if (stuck) lives.outcome = SimulatedPlayer::Outcome::TimeUp;
      if (retry && !stuck) {
        retried = LevelCommon::CurrentLevel()->checkpointPieceIndex();
        if (!RestartFromPause()) {
          lives.outcome = SimulatedPlayer::Outcome::NoLevel;
          return lives;
        }
        checkpoint = LevelCommon::CurrentLevel()->checkpointPieceIndex();
        ++lives.checkpointRestarts;
        lives.checkpoints.insert(checkpoint);
        continue;
      }
      if (lives.outcome == SimulatedPlayer::Outcome::TimeUp) {
        WritePlace("stuck", player, checkpoint);
        // A person getting nowhere stops drawing, lets the ball go and tries again; a
        // ball that waits for a first line that can't be drawn stays stuck.
        if (!LetTheBallGo()) return lives;
        lives.outcome = SimulatedPlayer::Outcome::Died;
      } else if (lives.outcome == SimulatedPlayer::Outcome::Died) {
        WritePlace("death", player, checkpoint);
      } else {
        return lives;
      }
      if (++lives.deaths > maxDeaths) return lives;
      if (!Replay()) {
        lives.outcome = SimulatedPlayer::Outcome::NoLevel;
        return lives;
      }
      LevelCommon* level = LevelCommon::CurrentLevel();
      checkpoint = level ? level->checkpointPieceIndex() : -1;
      if (checkpoint >= 0) {
        ++lives.checkpointRestarts;
        lives.checkpoints.insert(checkpoint);
      }
    }
  }

 private:
  // Where the ball died or got stuck: the piece, its flip, and the place in the
  // piece's own coordinates, as its file gives them; and how the life went.
  void WritePlace(const char* what, SimulatedPlayer& player, int checkpoint) {
    LevelBase* track = Track();
    Ball* ball = track ? track->ball() : nullptr;
    if (!ball) return;
    glm::vec3 at = ball->GetTransform().Position();
    LevelPiece* piece = PieceUnderBall(*track, at);
    if (!piece) return;
    glm::vec2 local = piece->GetTransform().InverseTransformPoint(glm::vec2(at));
    std::vector<std::pair<std::string, Json>> members = {
        {what, Json::MakeString(piece->Object().Name())},
        {"index", Json::MakeNumber(piece->LivePieceIndex())},
        {"flip", Json::MakeString(kFlipNames[FlipOf(*piece)])},
        {"obstaclesOn", Json::MakeNumber(ActiveObstacles(*piece))},
        {"at", Json::MakeArray({Json::MakeNumber(local.x), Json::MakeNumber(local.y)})},
        {"fromCheckpoint", Json::MakeNumber(checkpoint)},
        {"lines", Json::MakeNumber(player.Lines())},
        {"lifeSeconds", Json::MakeNumber(player.GetHand().Frame() / 60.0)}};
    // What it met: the nearest solid edge, in the same coordinates.
    Contact hit = Course::Capture(*track).Nearest(glm::vec2(at), kHitReach, 0);
    if (hit.distance < kHitReach) {
      glm::vec2 edge = piece->GetTransform().InverseTransformPoint(hit.closest);
      members.emplace_back("hit",
                           Json::MakeArray({Json::MakeNumber(edge.x), Json::MakeNumber(edge.y)}));
    }
    // A stuck ball may be waiting for a first line that the player never draws.
    if (std::string(what) == "stuck")
      members.emplace_back("frozen", Json::MakeBool(ball->Frozen()));
    out_ << Json::MakeObject(std::move(members)).Dump() << std::endl;
  }

  LabGame& lab_;
  Tally& tally_;
  std::ostream& out_;
};

// A save that has finished the set levels that open the generated modes, as the
// player's own would be by the time they come to them.
void OpenTheModes() {
  const int needed =
      std::max({GameSettings::LevelsToUnlockMarathon(), GameSettings::LevelsToUnlockDaily(),
                GameSettings::LevelsToUnlockDailyEndless()});
  const auto& levels = Data::SetLevels();
  for (int i = 0; i < needed && i < levels.Length(); ++i) {
    ScoreManager::SetLevelCompleted(levels.Item(i).id);
  }
}

// A fresh data folder of the run's own, below the one given or the temporary one.
LabOptions RunOptions(const LabOptions& base, const std::string& name) {
  LabOptions options = base;
  options.pictures = false;  // nothing to look at, and much quicker without drawing
  fs::path root =
      base.game.dataDir.empty() ? fs::temp_directory_path() : fs::path(base.game.dataDir);
  options.game.dataDir = (root / name).string();
  std::error_code ignored;
  fs::remove_all(options.game.dataDir, ignored);
  fs::create_directories(options.game.dataDir, ignored);
  return options;
}

// The local date as the game's own clock reads it.
std::string Date() {
  engine::CivilTime now = engine::Services().Get<engine::TrustedClock>().NowLocal();
  return fmt::format("{:04}-{:02}-{:02}", now.year, now.month, now.day);
}

std::unique_ptr<LabGame> Launch(const LabOptions& options, std::ostream& out) {
  std::string error;
  auto lab = LabGame::Start(options, error);
  if (!lab) {
    out << Json::MakeObject({{"error", Json::MakeString(error)}}).Dump() << "\n";
    return nullptr;
  }
  lab->Seconds(kSwitchSeconds);
  OpenTheModes();
  return lab;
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
  tally.NewLevel();
  Visit::Lives lives = visit.Play(maxDeaths, nullptr);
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
                           {"reached", Json::MakeNumber(tally.Furthest() + 1)},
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
  LabOptions options = RunOptions(base, "dailies");
  auto lab = Launch(options, out);
  if (!lab) return false;
  Tally tally;
  Visit visit(*lab, tally, out);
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
  LabOptions options = RunOptions(base, "marathon");
  auto lab = Launch(options, out);
  if (!lab) return false;
  Tally tally;
  Visit visit(*lab, tally, out);
  auto began = std::chrono::steady_clock::now();
  if (!visit.StartMode("InternalOnClickMarathon")) {
    out << Json::MakeObject({{"error", Json::MakeString("the marathon did not start")}}).Dump()
        << std::endl;
    return false;
  }
  const int goal = static_cast<int>(run.pieces);
  auto there = [goal] {
    LevelBase* track = Track();
    return track && track->currentBallIndexRaw() >= goal;
  };
  Visit::Lives lives = visit.Play(static_cast<int>(run.maxDeaths), there, run.retryCheckpoints);
  const int passed = std::max(0, tally.Furthest());  // the pieces behind the ball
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
