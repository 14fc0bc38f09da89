// The recorder's save path: the ring read back one frame per game frame, then
// encoded to a GIF file on a worker thread.
#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "engine/platform/platform.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "services/gif/recorder.h"

namespace Snapreel {
namespace {

constexpr int kMillisecondsPerSecond = 1000;
constexpr std::int64_t kMicrosPerSecond = 1000000;
constexpr std::int64_t kMicrosPerTenThousandth = 100;

// Local time as microseconds since 1970, or 0 when no engine runs. An offset of 120 minutes adds
// 7,200 seconds.
std::int64_t LocalNowMicros() {
  if (!engine::Engine::Running()) return 0;
  const engine::Platform& platform = engine::Engine::Current().GetPlatform();
  const std::int64_t utc = platform.WallClockMicros();
  return utc + std::int64_t{platform.UtcOffsetMinutes(utc)} * 60 * kMicrosPerSecond;
}

}  // namespace

std::string Recorder::GenerateFileName() const {
  using namespace std::chrono;
  const std::int64_t micros = LocalNowMicros();
  // The local time is handled as if it were system time, so the calendar types below split it into
  // local fields without a time zone database.
  const sys_time<microseconds> now{microseconds(micros)};
  const auto day = floor<days>(now);
  const year_month_day date{day};
  const hh_mm_ss clock{floor<microseconds>(now - day)};
  // Four digits below the second: 123,456 microseconds give 1234. Adding a second before the outer
  // remainder keeps the result from going negative for times before 1970.
  const std::int64_t fraction =
      ((micros % kMicrosPerSecond + kMicrosPerSecond) % kMicrosPerSecond) / kMicrosPerTenThousandth;
  return fmt::format("GifCapture-{:04}{:02}{:02}{:02}{:02}{:02}{:04}",
                     static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count(), fraction);
}

bool Recorder::Save() { return Save(GenerateFileName()); }

// True means only that reading back has begun; how the file turned out arrives later through the
// callbacks.
bool Recorder::Save(std::string filename) {
  if (state_ == RecorderState::PreProcessing) {
    engine::LogWarning("Attempting to save during the pre-processing step.");
    return false;
  }
  if (IsEmpty()) {
    engine::LogWarning("Nothing to save. Maybe you forgot to start the recorder ?");
    return false;
  }
  // Set before the routine starts: it stops further captures and makes FlushMemory and Setup
  // refuse, so the ring holds still while it is read over many game frames.
  state_ = RecorderState::PreProcessing;
  if (filename.empty()) filename = GenerateFileName();
  preprocessRoutine_ = StartRoutine(PreProcess(saveFolder_ + "/" + filename + ".gif"));
  return true;
}

// The path is taken by value because the routine goes on after Save has returned.
engine::Routine Recorder::PreProcess(std::string path) {
  std::vector<engine::GifFrame> gifFrames;
  const int length = static_cast<int>(frames_.size());
  const int start = GetFirstFrame();
  for (int i = 0; i < length; ++i) {
    // Oldest first: with 45 slots and a start of 5 the order is 5 to 44, then 0 to 4. A ring that
    // hasn't wrapped fills from slot 0, so its first empty slot ends the list.
    const auto& frame = frames_[static_cast<std::size_t>((start + i) % length)];
    if (!frame) break;
    engine::GifFrame& out = gifFrames.emplace_back();
    out.width = frame->Size().x;
    out.height = frame->Size().y;
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    frame->ReadPixels(out.rgba);
    co_await engine::NextFrame();  // one frame read back per game frame
  }
  // Back to Paused before the callback runs, so that the callback can already call Record.
  state_ = RecorderState::Paused;
  preprocessRoutine_.reset();
  if (OnPreProcessingDone) OnPreProcessingDone();
  StartWorker(std::move(gifFrames), std::move(path));
}

void Recorder::StartWorker(std::vector<engine::GifFrame> frames, std::string path) {
  engine::GifEncoder encoder(settings_.repeat, settings_.quality);
  // The delay is in whole milliseconds: a fifteenth of a second becomes 67.
  encoder.SetFrameDelay(
      static_cast<int>(std::lround(timePerFrame_ * static_cast<float>(kMillisecondsPerSecond))));
  // The worker calls copies of the callbacks, so that replacing them here never races
  // with its thread.
  worker_ = std::make_unique<engine::GifWorker>(workerPriority_, encoder, std::move(frames),
                                                std::move(path), OnFileSaved, OnFileSaveProgress,
                                                OnFileSaveFailed);
  worker_->Start();
}

void Recorder::AbortSave() {
  const bool preprocessing = preprocessRoutine_ && RoutineRunning(*preprocessRoutine_);
  if (!preprocessing && !worker_) {
    engine::LogWarning("Cannot abort. No save in process");
    return;
  }
  // Stopped before its id is dropped, or the routine would go on and start a worker after the
  // abort.
  if (preprocessing) StopRoutine(*preprocessRoutine_);
  if (worker_) worker_->Abort();
  preprocessRoutine_.reset();
  worker_.reset();
  // Recording that was resumed while the worker encoded is paused as well.
  state_ = RecorderState::Paused;
}

}  // namespace Snapreel
