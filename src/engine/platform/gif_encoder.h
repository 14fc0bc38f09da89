// Writes short looping GIF files from frames of RGBA pixels: the encoder's settings
// (repeat, quality, frame delay), the file writer itself, and a worker that writes on
// a thread of its own at a chosen priority, reports progress and completion from that
// thread, and can be aborted between frames.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// One picture of a clip, top row first, four bytes a pixel; alpha is ignored.
struct GifFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

class GifEncoder {
 public:
  static constexpr int kPlayOnce = -1;
  static constexpr int kLoopForever = 0;
  static constexpr int kBestQuality = 1;
  static constexpr int kRoughestQuality = 30;

  // `repeat`: -1 plays once, 0 loops forever, n plays n more times after the first.
  // `quality`: 1 builds a frame's palette from every pixel, n from every n-th; a frame
  // with 256 colours or fewer always keeps its colours exactly.
  GifEncoder(int repeat, int quality);

  void SetFrameDelay(int milliseconds) { delayMs_ = milliseconds < 0 ? 0 : milliseconds; }
  int Repeat() const { return repeat_; }
  int Quality() const { return quality_; }
  int FrameDelay() const { return delayMs_; }

 private:
  int repeat_;
  int quality_;
  int delayMs_ = 0;
};

// Called after each frame with the number written so far; false stops the writing.
using GifFrameWritten = std::function<bool(int written)>;

// Writes every frame to `path` (through a temporary file beside it, so that a failed
// or stopped write leaves no file there). None on success, else why it failed.
std::optional<std::string> WriteGif(const std::string& path, const GifEncoder& encoder,
                                    std::span<const GifFrame> frames,
                                    const GifFrameWritten& written = {});

enum class ThreadPriority { Lowest, BelowNormal, Normal, AboveNormal, Highest };

class GifWorker {
 public:
  using Progress = std::function<void(int workerId, float fraction)>;
  using Saved = std::function<void(int workerId, const std::string& path)>;
  using Failed = std::function<void(int workerId, const std::string& error)>;

  GifWorker(ThreadPriority priority, GifEncoder encoder, std::vector<GifFrame> frames,
            std::string path, Saved onSaved, Progress onProgress, Failed onFailed = {});
  // Aborts a write still running and waits for its thread.
  ~GifWorker();
  GifWorker(const GifWorker&) = delete;
  GifWorker& operator=(const GifWorker&) = delete;

  int Id() const { return id_; }
  // Writes on a new thread. After each frame: progress (frames written - 1) / count;
  // at the end saved, or failed when the file could not be written.
  void Start();
  // Stops before the next frame; no callback follows.
  void Abort() { aborted_ = true; }
  bool Finished() const { return finished_; }

 private:
  void Run();

  int id_;
  ThreadPriority priority_;
  GifEncoder encoder_;
  std::vector<GifFrame> frames_;
  std::string path_;
  Saved onSaved_;
  Progress onProgress_;
  Failed onFailed_;
  std::atomic<bool> aborted_ = false;
  std::atomic<bool> finished_ = false;
  std::thread thread_;
};

}  // namespace engine
