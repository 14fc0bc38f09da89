#include "tools/lab/bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include "app/inspection.h"
#include "core/game_files.h"
#include "core/score_manager.h"
#include "engine/graphics/graphics_system.h"
#include "engine/platform/json.h"
#include "gameplay/level/level_common.h"
#include "gameplay/track/level_base.h"
#include "tools/lab/allocations.h"
#include "tools/lab/plain_flight.h"
#include "tools/lab/simulated_player.h"

namespace lab {
namespace {

using engine::Json;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kPlaySeconds = 180;  // of game time on the busiest level
constexpr double kLifeSeconds = 60;   // the most one life is given before a restart
constexpr double kSettleMinutes = 5;
constexpr double kHourMinutes = 60;
// Marathon checkpoints (every fifth piece) to start from, and the game time from each.
constexpr int kMarathonNear = 10;
constexpr int kMarathonFar = 1000;
constexpr double kMarathonSeconds = 60;

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  return values[at];
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

bool TapNamed(LabGame& lab, const std::string& name) {
  for (const auto& button : app::Inspect(lab.Game()).buttons) {
    if (button.name != name) continue;
    lab.Press(button.pixels);
    lab.Frames(6);
    lab.Release(button.pixels);
    lab.Seconds(1.5);
    return true;
  }
  return false;
}

// Frame costs of the busiest level, life after life, by the simulated player.
void FrameWork(const BenchLauncher& launch, std::ostream& out) {
  std::string level = BusiestLevel();
  auto lab = launch(false, level);
  if (!lab) return;
  std::vector<double> frames;
  std::int64_t flightFrames = 0, flightAllocations = 0, allocatingFlightFrames = 0;
  PlainFlight flight;
  lab->WatchFrames([&] {
    const LabGame::FrameCost& cost = lab->LastFrame();
    frames.push_back(cost.seconds * 1000);
    if (flight.Judge(*lab)) {
      ++flightFrames;
      flightAllocations += cost.allocations;
      if (cost.allocations > 0) ++allocatingFlightFrames;
    }
  });
  int lives = 0;
  while (static_cast<double>(frames.size()) * kFrameSeconds < kPlaySeconds) {
    SimulatedPlayer player(*lab);
    player.Play(kLifeSeconds);
    ++lives;
    lab->Seconds(1);
    if (auto* running = LevelCommon::CurrentLevel()) running->RestartLevel(true, false);
    lab->Frames(30);
  }
  lab->WatchFrames({});
  double total = 0;
  for (double ms : frames) total += ms;
  out << Json::MakeObject({{"bench", Json::MakeString("frame work")},
                           {"level", Json::MakeString(level)},
                           {"lives", Json::MakeNumber(lives)},
                           {"frames", Json::MakeNumber(static_cast<double>(frames.size()))},
                           {"medianMs", Json::MakeNumber(Percentile(frames, 0.5))},
                           {"p999Ms", Json::MakeNumber(Percentile(frames, 0.999))},
                           {"worstMs", Json::MakeNumber(Percentile(frames, 1.0))},
                           {"timesRealTime", Json::MakeNumber(static_cast<double>(frames.size()) *
                                                              kFrameSeconds * 1000 / total)}})
             .Dump()
      << "\n";
  // On a line of its own, since it should read 0; under a sanitizer nothing is counted.
  out << Json::MakeObject(
             {{"bench", Json::MakeString("plain flight")},
              {"level", Json::MakeString(level)},
              {"allocationsCounted", Json::MakeBool(CountsAllocations())},
              {"frames", Json::MakeNumber(static_cast<double>(flightFrames))},
              {"framesThatAllocate", Json::MakeNumber(static_cast<double>(allocatingFlightFrames))},
              {"allocations", Json::MakeNumber(static_cast<double>(flightAllocations))}})
             .Dump()
      << "\n";
}

// The marathon's frames from a checkpoint near its start and from one far down the
// track: the cost of a frame should not grow with the distance run.
void MarathonDistance(const BenchLauncher& launch, std::ostream& out) {
  auto lab = launch(false, "");
  if (!lab) return;
  lab->Seconds(2);
  std::vector<std::pair<std::string, Json>> starts;
  for (int piece : {kMarathonNear, kMarathonFar}) {
    ScoreManager::SetFurthestCheckpointForMarathon(piece);
    std::vector<double> frames;
    // The pieces that the ball was on, as the level tells them.
    int lowest = std::numeric_limits<int>::max(), highest = std::numeric_limits<int>::min();
    lab->WatchFrames([&] {
      frames.push_back(lab->LastFrame().seconds * 1000);
      if (const auto* track = dynamic_cast<const LevelBase*>(LevelCommon::CurrentLevel())) {
        lowest = std::min(lowest, track->currentBallIndex());
        highest = std::max(highest, track->currentBallIndex());
      }
    });
    while (static_cast<double>(frames.size()) * kFrameSeconds < kMarathonSeconds) {
      // Each life from the furthest checkpoint, as the marathon restarts; a level just
      // loaded sets itself up in its first frame, before it can be restarted.
      LevelCommon* level = LevelCommon::CurrentLevel();
      if (!level || level->GetGameType() != GameType::Marathon) {
        if (!LevelCommon::LoadMarathonMode()) return;
        lab->Frames(2);
        level = LevelCommon::CurrentLevel();
      }
      if (!level) return;
      level->RestartLevel(true, false);
      lab->Frames(2);
      SimulatedPlayer(*lab).Play(kLifeSeconds);
      lab->Seconds(1);
    }
    lab->WatchFrames({});
    starts.emplace_back(
        fmt::format("piece{}", piece),
        Json::MakeObject({{"lowestPiece", Json::MakeNumber(lowest)},
                          {"highestPiece", Json::MakeNumber(highest)},
                          {"medianMs", Json::MakeNumber(Percentile(frames, 0.5))},
                          {"p999Ms", Json::MakeNumber(Percentile(frames, 0.999))},
                          {"frames", Json::MakeNumber(static_cast<double>(frames.size()))}}));
  }
  out << Json::MakeObject({{"bench", Json::MakeString("marathon")},
                           {"from", Json::MakeObject(std::move(starts))}})
             .Dump()
      << "\n";
}

// Draw calls of each screen of the main road, after it has settled.
void DrawCalls(const BenchLauncher& launch, std::ostream& out) {
  auto lab = launch(true, "");
  if (!lab || !lab->Game().Graphics()) return;
  lab->Seconds(2);
  std::vector<std::pair<std::string, Json>> screens;
  int most = 0;
  auto measure = [&] {
    lab->Frames(1);
    std::string screen = app::Inspect(lab->Game()).screen;
    int calls = lab->Game().Graphics()->LastFrameStats().drawCalls;
    most = std::max(most, calls);
    screens.emplace_back(screen, Json::MakeNumber(calls));
  };
  measure();
  for (const char* name : {"OnClickPlay", "OnClickSetLevels", "Level1"}) {
    if (!TapNamed(*lab, name)) break;
    lab->Seconds(1);
    measure();
  }
  SimulatedPlayer(*lab).Play(4);
  measure();
  lab->Back();  // pauses the run
  lab->Seconds(1);
  measure();
  screens.emplace_back("most", Json::MakeNumber(most));
  out << Json::MakeObject({{"bench", Json::MakeString("draw calls")},
                           {"screens", Json::MakeObject(std::move(screens))}})
             .Dump()
      << "\n";
}

// Home, a level, a run to its end, and home again, until `minutes` of game time have
// passed; then the memory and the objects alive, measured at home.
struct Sample {
  double megabytes = 0;
  std::size_t objects = 0;
  int runs = 0;  // levels begun so far
};
Sample PlayAndMenusUntil(LabGame& lab, double minutes, double& played, int& runs) {
  while (played < minutes * 60) {
    if (TapNamed(lab, "OnClickPlay") && TapNamed(lab, "OnClickSetLevels") &&
        TapNamed(lab, "Level1")) {
      ++runs;
      SimulatedPlayer(lab).Play(kLifeSeconds);
      lab.Seconds(3);
      played += kLifeSeconds / 2;
    }
    if (!TapNamed(lab, "OnClickHome")) lab.Back();
    lab.Seconds(2);
    played += 8;
  }
  return {ResidentMegabytes(), lab.Engine().GetWorld().LiveObjectCount(), runs};
}

void AnHour(const BenchLauncher& launch, std::ostream& out) {
  auto lab = launch(false, "");
  if (!lab) return;
  lab->Seconds(2);
  double played = 0;
  int runs = 0;
  Sample settled = PlayAndMenusUntil(*lab, kSettleMinutes, played, runs);
  Sample hour = PlayAndMenusUntil(*lab, kHourMinutes, played, runs);
  out << Json::MakeObject(
             {{"bench", Json::MakeString("an hour")},
              {"runs", Json::MakeNumber(hour.runs)},
              {"megabytesAt5Minutes", Json::MakeNumber(settled.megabytes)},
              {"megabytesAt60Minutes", Json::MakeNumber(hour.megabytes)},
              {"objectsAt5Minutes", Json::MakeNumber(static_cast<double>(settled.objects))},
              {"objectsAt60Minutes", Json::MakeNumber(static_cast<double>(hour.objects))}})
             .Dump()
      << "\n";
}

}  // namespace

std::string BusiestLevel() {
  std::string busiest;
  int most = -1;
  for (const auto& entry :
       std::filesystem::directory_iterator(GameFiles::AssetsDir() + "/levels")) {
    if (entry.path().extension() != ".json") continue;
    int obstacles = 0;
    try {
      Json level = Json::ParseFile(entry.path().string());
      for (const Json& piece : level["pieces"].Array()) {
        if (piece.IsObject() && piece.Has("obstacles")) {
          obstacles += static_cast<int>(piece["obstacles"].Array().size());
        }
      }
    } catch (const engine::JsonError&) {
      continue;  // the game itself reports a bad file
    }
    if (obstacles > most) {
      most = obstacles;
      busiest = entry.path().stem().string();
    }
  }
  return busiest;
}

bool RunBench(const BenchLauncher& launch, std::ostream& out) {
  // The hour first, while the process's memory is the game's alone.
  AnHour(launch, out);
  FrameWork(launch, out);
  MarathonDistance(launch, out);
  DrawCalls(launch, out);
  return true;
}

}  // namespace lab
