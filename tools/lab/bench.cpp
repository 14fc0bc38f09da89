#include "tools/lab/bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include "app/inspection.h"
#include "content/sheet_set_levels.h"
#include "core/data.h"
#include "core/game_files.h"
#include "core/game_settings.h"
#include "core/score_manager.h"
#include "engine/graphics/graphics_system.h"
#include "engine/platform/driver_time.h"
#include "engine/platform/json.h"
#include "engine/platform/preferences.h"
#include "engine/scene/service_store.h"
#include "gameplay/level/level_common.h"
#include "gameplay/track/level_base.h"
#include "services/gif/snapreel_recorder.h"
#include "tools/lab/allocations.h"
#include "tools/lab/plain_flight.h"
#include "tools/lab/simulated_player.h"
#include "ui/framework/ui_screen_manager.h"

namespace lab {
namespace {

using engine::Json;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kPlaySeconds = 180;       // of game time on the busiest level
constexpr double kDrawnPlaySeconds = 120;  // the same, drawn and recorded
constexpr double kSlowFrameMs = 2;
constexpr double kLifeSeconds = 60;      // the most one life is given before a restart
constexpr double kEndScreenSeconds = 8;  // the longest the end screen takes to offer a replay
constexpr double kEndScreenStep = 0.5;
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

double FramesOverSlow(const std::vector<double>& ms) {
  return static_cast<double>(
      std::count_if(ms.begin(), ms.end(), [](double each) { return each > kSlowFrameMs; }));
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

// What sets a frame apart from plain flight, judged after it as PlainFlight does: a
// finger, the window of live pieces sliding (in that frame or the one before, whose new
// pieces the physics takes in at its next step), the ball dying, progress saved.
struct FrameKinds {
  int firstLive = -1, firstLiveBefore = -1;
  std::int64_t saves = -1;
  bool dead = false;
  using Kind = std::vector<double>;  // the own work of each such frame, in ms
  Kind touch, slide, death, save;

  void Judge(LabGame& lab, double ms) {
    const auto* level = dynamic_cast<const LevelBase*>(LevelCommon::CurrentLevel());
    const auto* preferences = engine::Services().Find<engine::Preferences>();
    const int live = level ? level->firstLiveIndex() : -1;
    const std::int64_t saved = preferences ? preferences->Saves() : 0;
    const bool died = level && level->didBallDie();
    if (lab.LastFrame().touched) touch.push_back(ms);
    if (live != firstLive || live != firstLiveBefore) slide.push_back(ms);
    if (died && !dead) death.push_back(ms);
    if (saves >= 0 && saved != saves) save.push_back(ms);
    firstLiveBefore = firstLive;
    firstLive = live;
    saves = saved;
    dead = died;
  }
  static Json Report(const Kind& kind) {
    return Json::MakeObject({{"frames", Json::MakeNumber(static_cast<double>(kind.size()))},
                             {"medianMs", Json::MakeNumber(Percentile(kind, 0.5))},
                             {"worstMs", Json::MakeNumber(Percentile(kind, 1.0))},
                             {"over2Ms", Json::MakeNumber(FramesOverSlow(kind))}});
  }
};

// Opens the busiest level as its tile on the level select does, past the lock that it
// has on a fresh save, so that the game screen, its display and the recorder run.
bool OpenLevel(LabGame& lab, const std::string& name) {
  if (!TapNamed(lab, "OnClickPlay") || !TapNamed(lab, "OnClickSetLevels")) return false;
  const auto& rows = Data::SetLevels();
  for (int i = 0; i < rows.Length(); ++i) {
    if (rows.Item(i).id != name && rows.Item(i).templateName != name) continue;
    if (!LevelCommon::LoadSetLevel(i)) return false;
    UIScreenManager::SwitchScreen(UIMenus::Game, UIScreenManager::kSwitchTimer);
    return true;
  }
  return false;
}

// The game's own work in a frame of the busiest level as it is played: drawn in a
// 1280x720 window on the software rasteriser, the in-game display and every effect on,
// the GIF recorder capturing, each frame shown. The game's own work is what our thread
// spends of the processor in the frame (the thread's clock, which doesn't run while it
// waits for the rasteriser), less the time inside the driver's calls that draw, clear,
// copy, read back or show pixels: those do the software rasteriser's vertex stage and
// binning on our thread, work that a graphics chip does. What is left is the game:
// input, physics, its steps and routines, the display, the recorder, saving, and the
// renderer's side of drawing (culling, sorting, batching, building and uploading the
// vertex data, setting state for each call). Every frame counts, deaths, the end screen
// and the replays between lives included.
void DrawnFrameWork(const BenchLauncher& launch, std::ostream& out) {
  const std::string level = BusiestLevel();
  engine::DriverTime::SetCounting(true);
  auto lab = launch(true, "");
  if (!lab || !lab->Game().Drawing()) return;
  lab->SetPresenting(true);
  GameSettings::SetGifRecording(true);
  lab->Seconds(2);
  if (!OpenLevel(*lab, level)) return;
  lab->Seconds(3);
  std::vector<double> own, driver, wall;
  FrameKinds kinds;
  std::int64_t recording = 0;
  lab->WatchFrames([&] {
    const LabGame::FrameCost& cost = lab->LastFrame();
    const double ms = (cost.processorSeconds - cost.driverSeconds) * 1000;
    own.push_back(ms);
    driver.push_back(cost.driverSeconds * 1000);
    wall.push_back(cost.seconds * 1000);
    kinds.Judge(*lab, ms);
    const auto* recorder = SnapreelRecorder::Recorder();
    if (recorder && recorder->Enabled() &&
        recorder->State() == Snapreel::RecorderState::Recording) {
      ++recording;
    }
  });
  int lives = 0;
  while (static_cast<double>(own.size()) * kFrameSeconds < kDrawnPlaySeconds) {
    SimulatedPlayer(*lab).Play(kLifeSeconds);
    ++lives;
    // A death or a win leads to the end screen once the burst has played, and its replay
    // button to the next life; a life that ran out of time is restarted.
    bool replayed = false;
    for (double waited = 0; !replayed && waited < kEndScreenSeconds; waited += kEndScreenStep) {
      lab->Seconds(kEndScreenStep);
      replayed = TapNamed(*lab, "OnClickReplay");
    }
    if (!replayed) {
      if (auto* running = LevelCommon::CurrentLevel()) running->RestartLevel(true, false);
    }
    lab->Seconds(1);
  }
  lab->WatchFrames({});
  engine::DriverTime::SetCounting(false);
  out << Json::MakeObject(
             {{"bench", Json::MakeString("frame work drawn")},
              {"level", Json::MakeString(level)},
              {"method", Json::MakeString("thread processor time less time in the driver's "
                                          "drawing calls; 1280x720, software rasteriser, "
                                          "GIF recording, every frame shown")},
              {"lives", Json::MakeNumber(lives)},
              {"frames", Json::MakeNumber(static_cast<double>(own.size()))},
              {"framesRecording", Json::MakeNumber(static_cast<double>(recording))},
              {"medianMs", Json::MakeNumber(Percentile(own, 0.5))},
              {"p99Ms", Json::MakeNumber(Percentile(own, 0.99))},
              {"p999Ms", Json::MakeNumber(Percentile(own, 0.999))},
              {"worstMs", Json::MakeNumber(Percentile(own, 1.0))},
              {"framesOver2Ms", Json::MakeNumber(FramesOverSlow(own))},
              {"driverMedianMs", Json::MakeNumber(Percentile(driver, 0.5))},
              {"wallMedianMs", Json::MakeNumber(Percentile(wall, 0.5))},
              {"wallP999Ms", Json::MakeNumber(Percentile(wall, 0.999))},
              {"kinds", Json::MakeObject({{"touch", FrameKinds::Report(kinds.touch)},
                                          {"slide", FrameKinds::Report(kinds.slide)},
                                          {"death", FrameKinds::Report(kinds.death)},
                                          {"save", FrameKinds::Report(kinds.save)}})}})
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

bool RunBench(const BenchLauncher& launch, const std::string& only, std::ostream& out) {
  const std::vector<std::pair<std::string, void (*)(const BenchLauncher&, std::ostream&)>> parts{
      // The hour first, while the process's memory is the game's alone.
      {"hour", AnHour},
      {"frames", FrameWork},
      {"drawn", DrawnFrameWork},
      {"marathon", MarathonDistance},
      {"calls", DrawCalls}};
  std::vector<std::string> chosen;
  for (std::size_t at = 0; !only.empty() && at <= only.size();) {
    const std::size_t comma = std::min(only.find(',', at), only.size());
    chosen.push_back(only.substr(at, comma - at));
    at = comma + 1;
  }
  for (const std::string& name : chosen) {
    if (std::none_of(parts.begin(), parts.end(),
                     [&](const auto& part) { return part.first == name; })) {
      std::fprintf(stderr, "quibbly-lab: bench has no part \"%s\"\n", name.c_str());
      return false;
    }
  }
  for (const auto& [name, run] : parts) {
    if (chosen.empty() || std::find(chosen.begin(), chosen.end(), name) != chosen.end()) {
      run(launch, out);
    }
  }
  return true;
}

}  // namespace lab
