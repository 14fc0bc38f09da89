#include "tools/lab/generated_modes.h"

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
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
#include "engine/scene/service_store.h"
#include "engine/scene/transform.h"
#include "gameplay/ball/ball.h"
#include "gameplay/geometry/line_path_mover.h"
#include "gameplay/track/level_piece.h"
#include "gameplay/track/piece_file.h"
#include "gameplay/track/procedural_level.h"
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
constexpr int kWayHomeTries = 8;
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

  void Write(std::ostream& out) const {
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
    out << Json::MakeObject({{"tally", Json::MakeNumber(pairs)},
                             {"seen", Json::MakeNumber(seen)},
                             {"seenWithAllObstaclesOn", Json::MakeNumber(seenAllOn)}})
               .Dump()
        << std::endl;
  }

 private:
  struct Entry {
    int difficulty = 0, obstacles = 0;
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
      SimulatedPlayer player(lab_);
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
      if (lives.outcome == SimulatedPlayer::Outcome::TimeUp)
        WritePlace("stuck", player, checkpoint);
      if (lives.outcome != SimulatedPlayer::Outcome::Died) return lives;
      WritePlace("death", player, checkpoint);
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
    out_ << Json::MakeObject(
                {{what, Json::MakeString(piece->Object().Name())},
                 {"index", Json::MakeNumber(piece->LivePieceIndex())},
                 {"flip", Json::MakeString(kFlipNames[FlipOf(*piece)])},
                 {"obstaclesOn", Json::MakeNumber(ActiveObstacles(*piece))},
                 {"at", Json::MakeArray({Json::MakeNumber(local.x), Json::MakeNumber(local.y)})},
                 {"fromCheckpoint", Json::MakeNumber(checkpoint)},
                 {"lines", Json::MakeNumber(player.Lines())},
                 {"frozen", Json::MakeBool(ball->Frozen())},
                 {"paused", Json::MakeBool(track->IsPaused())},
                 {"lifeSeconds", Json::MakeNumber(player.GetHand().Frame() / 60.0)}})
                .Dump()
         << std::endl;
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

}  // namespace

bool Dailies(const LabOptions& base, const DailiesOptions& run, std::ostream& out) {
  LabOptions options = RunOptions(base, "dailies");
  auto lab = Launch(options, out);
  if (!lab) return false;
  Tally tally;
  Visit visit(*lab, tally, out);
  const std::int64_t firstTicks = engine::Services().Get<engine::TrustedClock>().NowLocalTicks();
  std::map<std::string, int> difficulties;
  int won = 0, deaths = 0;
  for (int day = 0; day < run.days; ++day) {
    // The day rolls over at local midnight; the player puts the game away and comes
    // back the next day at the same hour. The game's clock keeps to the time that
    // passes, not to the device's clock, so the time away has to pass.
    if (day > 0) {
      if (!visit.GoHome()) return false;
      auto& clock = engine::Services().Get<engine::TrustedClock>();
      std::int64_t away = firstTicks + day * engine::kTicksPerDay - clock.NowLocalTicks();
      lab->Away(static_cast<double>(away) / engine::kTicksPerSecond);
    }
    const std::string date = Date();
    auto began = std::chrono::steady_clock::now();
    if (!visit.StartMode("InternalOnClickDailyChallenge")) {
      out << Json::MakeObject({{"day", Json::MakeString(date)},
                               {"error", Json::MakeString("the daily challenge did not start")}})
                 .Dump()
          << std::endl;
      return false;
    }
    auto* level = dynamic_cast<ProceduralLevel*>(LevelCommon::CurrentLevel());
    if (!level) return false;
    // The row the mode-select screen named: the one of the level's seed.
    const std::string difficulty = ProceduralLevel::GetDailyDifficulty(level->levelSeed()).id;
    const int pieces = level->levelLength();
    tally.NewLevel();
    Visit::Lives lives = visit.Play(static_cast<int>(run.maxDeaths), nullptr);
    const bool dayWon = lives.outcome == SimulatedPlayer::Outcome::Won;
    ++difficulties[difficulty];
    won += dayWon ? 1 : 0;
    deaths += lives.deaths;
    out << Json::MakeObject({{"day", Json::MakeString(date)},
                             {"difficulty", Json::MakeString(difficulty)},
                             {"pieces", Json::MakeNumber(pieces)},
                             {"deaths", Json::MakeNumber(lives.deaths)},
                             {"checkpointRestarts", Json::MakeNumber(lives.checkpointRestarts)},
                             {"won", Json::MakeBool(dayWon)},
                             {"outcome", Json::MakeString(OutcomeName(lives.outcome))},
                             {"reached", Json::MakeNumber(tally.Furthest() + 1)},
                             {"wallSeconds", Json::MakeNumber(WallSecondsSince(began))}})
               .Dump()
        << std::endl;
    lab->Seconds(kSwitchSeconds);
  }
  std::vector<std::pair<std::string, Json>> seen;
  for (const auto& [name, count] : difficulties) seen.emplace_back(name, Json::MakeNumber(count));
  out << Json::MakeObject({{"days", Json::MakeNumber(static_cast<double>(run.days))},
                           {"won", Json::MakeNumber(won)},
                           {"deaths", Json::MakeNumber(deaths)},
                           {"difficulties", Json::MakeObject(std::move(seen))}})
             .Dump()
      << std::endl;
  tally.Write(out);
  return won == run.days;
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
  tally.Write(out);
  return lives.outcome == SimulatedPlayer::Outcome::Stopped;
}

}  // namespace lab
