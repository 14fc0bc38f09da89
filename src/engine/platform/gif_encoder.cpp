/*
 * Writes equally sized frames as an animated GIF through giflib, and can do so on a worker thread.
 * `WriteGif` checks the frames, opens a temporary file, writes the screen header and loop block,
 * then gives each frame its own palette, exact if possible and quantised if not. The file gets its
 * final name only after a successful close. `GifWorker` runs this on its own thread and reports
 * through callbacks, with `aborted_` shared between the threads as the signal to stop.
 */
#include "engine/platform/gif_encoder.h"

#include <gif_lib.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unordered_map>

namespace engine {
namespace {

constexpr int kMaxColours = 256;
constexpr int kColourResolutionBits = 8;
constexpr int kNetscapeBlockId = 1;

// Packs a colour into one map key: 1, 2, 3 give 0x010203. Alpha is left out, so pixels that differ
// only in alpha share a palette entry.
std::uint32_t Key(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]};
}

// A frame turned into palette indexes, one byte a pixel.
struct IndexedFrame {
  std::vector<GifColorType> palette;
  std::vector<GifPixelType> pixels;
};

std::size_t PixelCount(const GifFrame& frame) {
  return static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height);
}

// The frame's own colours when it has few enough; none when it has more.
std::optional<IndexedFrame> ExactPalette(const GifFrame& frame) {
  IndexedFrame out;
  std::unordered_map<std::uint32_t, GifPixelType> index;
  const std::size_t count = PixelCount(frame);
  out.pixels.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* p = &frame.rgba[i * 4];
    // Offers the next free palette slot as the index. For a 257th colour the cast wraps to 0, but
    // that index is never used because the function returns first.
    auto [at, added] = index.try_emplace(Key(p), static_cast<GifPixelType>(out.palette.size()));
    if (added) {
      if (out.palette.size() == kMaxColours) return std::nullopt;
      out.palette.push_back({p[0], p[1], p[2]});
    }
    out.pixels[i] = at->second;
  }
  return out;
}

// Squared distance is enough to compare by, and its largest value, 3 * 255 * 255 = 195075, fits an
// int.
int Distance(const GifColorType& c, const std::uint8_t* p) {
  const int r = c.Red - p[0], g = c.Green - p[1], b = c.Blue - p[2];
  return r * r + g * g + b * b;
}

// giflib's median cut over every `step`-th pixel, then each pixel to its nearest entry.
std::optional<IndexedFrame> QuantisedPalette(const GifFrame& frame, int step) {
  const std::size_t count = PixelCount(frame);
  std::vector<GifByteType> r, g, b;
  // A larger step samples less: 100 pixels at step 10 give 10 samples. The step must be positive,
  // or the loop would not advance.
  for (std::size_t i = 0; i < count; i += static_cast<std::size_t>(step)) {
    r.push_back(frame.rgba[i * 4]);
    g.push_back(frame.rgba[i * 4 + 1]);
    b.push_back(frame.rgba[i * 4 + 2]);
  }
  int size = kMaxColours;
  std::vector<GifColorType> palette(kMaxColours);
  std::vector<GifByteType> sampled(r.size());
  if (GifQuantizeBuffer(static_cast<unsigned>(r.size()), 1, &size, r.data(), g.data(), b.data(),
                        sampled.data(), palette.data()) != GIF_OK) {
    return std::nullopt;
  }
  // giflib may return fewer colours than asked for; the unused tail is dropped so that no pixel is
  // matched to it.
  palette.resize(static_cast<std::size_t>(std::clamp(size, 1, kMaxColours)));
  IndexedFrame out{palette, std::vector<GifPixelType>(count)};
  // Remembers the answer for each distinct colour, so the palette is searched once per colour and
  // not once per pixel. On a tie the lower index stays.
  std::unordered_map<std::uint32_t, GifPixelType> nearest;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* p = &frame.rgba[i * 4];
    auto [at, added] = nearest.try_emplace(Key(p), 0);
    if (added) {
      int best = 0;
      for (std::size_t c = 1; c < palette.size(); ++c) {
        if (Distance(palette[c], p) < Distance(palette[static_cast<std::size_t>(best)], p)) {
          best = static_cast<int>(c);
        }
      }
      at->second = static_cast<GifPixelType>(best);
    }
    out.pixels[i] = at->second;
  }
  return out;
}

struct MapDeleter {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, MapDeleter>;

// giflib wants a power of two colours; the spare entries are black.
ColourMap MakeColourMap(std::vector<GifColorType> palette) {
  // 5 colours grow to 8 entries, while 256 stay 256.
  std::size_t size = 2;
  while (size < palette.size()) size *= 2;
  palette.resize(size, GifColorType{0, 0, 0});
  return ColourMap(GifMakeMapObject(static_cast<int>(size), palette.data()));
}

// An open output file; closing it is part of a successful write, so it is explicit.
class GifFile {
 public:
  explicit GifFile(const std::string& path) {
    int error = 0;
    file_ = EGifOpenFileName(path.c_str(), false, &error);
    if (!file_) error_ = GifErrorString(error);
  }
  ~GifFile() {
    if (file_) EGifCloseFile(file_, nullptr);
  }
  GifFile(const GifFile&) = delete;
  GifFile& operator=(const GifFile&) = delete;

  GifFileType* Get() const { return file_; }
  // True when the last call failed; the error is then kept.
  bool Failed(int result) {
    if (result == GIF_OK) return false;
    // Reads the error from the open handle, so this must not be called after `Close`.
    error_ = GifErrorString(file_->Error);
    return true;
  }
  bool Close() {
    int error = 0;
    const int result = EGifCloseFile(file_, &error);
    // Cleared whatever the result, so the destructor does not close the handle a second time.
    file_ = nullptr;
    if (result != GIF_OK) error_ = GifErrorString(error);
    return result == GIF_OK;
  }
  const std::string& Error() const { return error_; }

 private:
  GifFileType* file_ = nullptr;
  std::string error_;
};

bool PutLoop(GifFile& gif, int repeat) {
  if (repeat < 0) return true;  // no loop block: the clip plays once
  static constexpr char kApplication[] = "NETSCAPE2.0";
  // The repeat count goes out low byte first: 300 becomes 44 and 1. A count of 0 means endless
  // looping.
  const GifByteType count[3] = {kNetscapeBlockId, static_cast<GifByteType>(repeat & 0xff),
                                static_cast<GifByteType>((repeat >> 8) & 0xff)};
  return !gif.Failed(EGifPutExtensionLeader(gif.Get(), APPLICATION_EXT_FUNC_CODE)) &&
         !gif.Failed(EGifPutExtensionBlock(gif.Get(), 11, kApplication)) &&
         !gif.Failed(EGifPutExtensionBlock(gif.Get(), 3, count)) &&
         !gif.Failed(EGifPutExtensionTrailer(gif.Get()));
}

bool PutFrame(GifFile& gif, const GifFrame& frame, const IndexedFrame& indexed, int delayMs) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSAL_UNSPECIFIED;
  control.UserInputFlag = false;
  // Rounds to the nearest hundredth: 33 ms gives 3 and 35 ms gives 4.
  control.DelayTime = (delayMs + 5) / 10;  // hundredths of a second
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const auto length = EGifGCBToExtension(&control, extension);
  if (gif.Failed(EGifPutExtension(gif.Get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length),
                                  extension))) {
    return false;
  }
  // The screen header carries no global palette, so each image brings its own.
  ColourMap map = MakeColourMap(indexed.palette);
  if (gif.Failed(EGifPutImageDesc(gif.Get(), 0, 0, frame.width, frame.height, false, map.get()))) {
    return false;
  }
  for (int y = 0; y < frame.height; ++y) {
    auto* row = const_cast<GifPixelType*>(
        &indexed.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width)]);
    if (gif.Failed(EGifPutLine(gif.Get(), row, frame.width))) return false;
  }
  return true;
}

std::optional<std::string> CheckFrames(std::span<const GifFrame> frames) {
  if (frames.empty()) return "no frames to write";
  // One screen size serves the whole file, so every frame must match the first. A buffer may be
  // larger than needed but not smaller: 2 by 3 pixels need 24 bytes, and later code indexes them
  // without checking again.
  for (const GifFrame& frame : frames) {
    if (frame.width != frames[0].width || frame.height != frames[0].height) {
      return "frames differ in size";
    }
    if (frame.width <= 0 || frame.height <= 0 || frame.rgba.size() < PixelCount(frame) * 4) {
      return "frame without pixels";
    }
  }
  return std::nullopt;
}

// A higher nice value means a smaller share of the processor, so the numbers run against the
// priorities.
int NiceValue(ThreadPriority priority) {
  switch (priority) {
    case ThreadPriority::Lowest:
      return 10;
    case ThreadPriority::BelowNormal:
      return 5;
    case ThreadPriority::Normal:
      return 0;
    case ThreadPriority::AboveNormal:
      return -5;
    case ThreadPriority::Highest:
      return -10;
  }
  return 0;
}

// Atomic, so workers created on different threads still get different ids.
std::atomic<int> nextWorkerId{1};

}  // namespace

// The upper limit of `repeat` is what the loop block's two bytes can hold.
GifEncoder::GifEncoder(int repeat, int quality)
    : repeat_(std::clamp(repeat, kPlayOnce, 0xffff)),
      quality_(std::clamp(quality, kBestQuality, kRoughestQuality)) {}

std::optional<std::string> WriteGif(const std::string& path, const GifEncoder& encoder,
                                    std::span<const GifFrame> frames,
                                    const GifFrameWritten& written) {
  if (auto problem = CheckFrames(frames)) return problem;
  const std::string temporary = path + ".part";
  auto fail = [&](std::string why) -> std::optional<std::string> {
    // The file may still be open here; on Linux removing it drops only the name, and `gif` closes
    // the handle on return. A finished file already at `path` is left alone.
    std::remove(temporary.c_str());
    return "could not write " + path + ": " + why;
  };
  GifFile gif(temporary);
  if (!gif.Get()) return fail(gif.Error());
  // Selects GIF89a, which the loop and delay extensions belong to. It must precede the screen
  // header, since that writes the version.
  EGifSetGifVersion(gif.Get(), true);
  if (gif.Failed(EGifPutScreenDesc(gif.Get(), frames[0].width, frames[0].height,
                                   kColourResolutionBits, 0, nullptr)) ||
      !PutLoop(gif, encoder.Repeat())) {
    return fail(gif.Error());
  }
  for (std::size_t i = 0; i < frames.size(); ++i) {
    auto indexed = ExactPalette(frames[i]);
    if (!indexed) indexed = QuantisedPalette(frames[i], encoder.Quality());
    if (!indexed) return fail("colour quantisation failed");
    if (!PutFrame(gif, frames[i], *indexed, encoder.FrameDelay())) return fail(gif.Error());
    if (written && !written(static_cast<int>(i) + 1)) return fail("stopped");
  }
  // Closing comes before the rename because it writes the end of the file and can itself fail.
  if (!gif.Close()) return fail(gif.Error());
  if (std::rename(temporary.c_str(), path.c_str()) != 0) return fail("cannot rename");
  return std::nullopt;
}

GifWorker::GifWorker(ThreadPriority priority, GifEncoder encoder, std::vector<GifFrame> frames,
                     std::string path, Saved onSaved, Progress onProgress, Failed onFailed)
    : id_(nextWorkerId++),
      priority_(priority),
      encoder_(encoder),
      frames_(std::move(frames)),
      path_(std::move(path)),
      onSaved_(std::move(onSaved)),
      onProgress_(std::move(onProgress)),
      onFailed_(std::move(onFailed)) {}

GifWorker::~GifWorker() {
  aborted_ = true;
  // The thread uses this object's members, so they must outlive it. An abort is noticed between
  // frames, so this can wait for the frame in progress. A callback must not destroy its own
  // worker, since a thread cannot join itself.
  if (thread_.joinable()) thread_.join();
}

void GifWorker::Start() {
  // A worker runs once: the thread stays joinable after it finishes, so later calls do nothing.
  if (thread_.joinable()) return;
  thread_ = std::thread([this] { Run(); });
}

void GifWorker::Run() {
  // Only this thread's niceness changes; raising it needs rights the game may lack.
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), NiceValue(priority_));
  const float count = static_cast<float>(frames_.size());
  auto written = [&](int done) {
    if (aborted_) return false;
    // Reports the frames before the one just written: four frames give 0, 0.25, 0.5 and 0.75.
    // Completion is told by `onSaved_`, not by a progress of 1.
    if (onProgress_) onProgress_(id_, static_cast<float>(done - 1) / count);
    // Looks again, since the abort may have come while the callback ran.
    return !aborted_.load();
  };
  auto error = WriteGif(path_, encoder_, frames_, written);
  // An aborted worker calls neither callback, not even for the "stopped" error that the abort
  // causes.
  if (!aborted_) {
    if (!error && onSaved_) onSaved_(id_, path_);
    if (error && onFailed_) onFailed_(id_, *error);
  }
  // Set last, so whoever sees it knows that the callbacks have returned.
  finished_ = true;
}

}  // namespace engine
