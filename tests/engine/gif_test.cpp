// GIF files as another program reads them back: frames, size, delay, looping and
// colours, and the worker's progress, completion, abort and failure.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <array>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/gif_encoder.h"

namespace {

namespace fs = std::filesystem;
using engine::GifEncoder;
using engine::GifFrame;

// Builds an opaque single-colour frame with four bytes per pixel, so Flat(4, 4, ...) holds 64
// bytes.
GifFrame Flat(int width, int height, std::array<std::uint8_t, 3> rgb) {
  GifFrame frame{width, height, {}};
  for (int i = 0; i < width * height; ++i)
    frame.rgba.insert(frame.rgba.end(), {rgb[0], rgb[1], rgb[2], 255});
  return frame;
}

// 4096 colours: more than one palette holds.
GifFrame Gradient(int size) {
  GifFrame frame{size, size, {}};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // At size 64 the channels run from 0 to 63 * 4 = 252, which still fits a byte. A larger size
      // would wrap and repeat colours.
      frame.rgba.insert(frame.rgba.end(),
                        {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4),
                         static_cast<std::uint8_t>(128), 255});
    }
  }
  return frame;
}

// Keeps the decoded file open after Read so that tests can look into SavedImages, and closes it on
// destruction. Pass it by reference: a copy would close the same file twice.
struct ReadBack {
  int width = 0, height = 0, frames = 0;
  std::vector<int> delays;  // hundredths
  int loopCount = -1;       // -1: no loop block
  std::vector<std::array<std::uint8_t, 3>> firstPixel;
  GifFileType* file = nullptr;
  ~ReadBack() {
    if (file) DGifCloseFile(file, nullptr);
  }
};

// Returns nothing because the ASSERT macros need a void function. Results go through out, whose
// destructor closes the file even when an assertion leaves early.
void Read(const fs::path& path, ReadBack& out) {
  int error = 0;
  out.file = DGifOpenFileName(path.c_str(), &error);
  ASSERT_NE(out.file, nullptr) << GifErrorString(error);
  ASSERT_EQ(DGifSlurp(out.file), GIF_OK);
  out.width = out.file->SWidth;
  out.height = out.file->SHeight;
  out.frames = out.file->ImageCount;
  for (int i = 0; i < out.frames; ++i) {
    const SavedImage& image = out.file->SavedImages[i];
    GraphicsControlBlock control;
    // Fails for a frame without a graphics control block, so every frame has to carry its own
    // delay.
    ASSERT_EQ(DGifSavedExtensionToGCB(out.file, i, &control), GIF_OK);
    out.delays.push_back(control.DelayTime);
    // The loop count sits in the block after the NETSCAPE2.0 header, so the search stops one short
    // of the end to keep e + 1 in range.
    for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
      const ExtensionBlock& block = image.ExtensionBlocks[e];
      if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
          std::string(reinterpret_cast<char*>(block.Bytes), 11) == "NETSCAPE2.0") {
        const ExtensionBlock& count = image.ExtensionBlocks[e + 1];
        // Byte 0 is the sub-block's id; the count follows with its low byte first. Bytes 1, 0, 0
        // give 0, which means loop for ever.
        out.loopCount = count.Bytes[1] | count.Bytes[2] << 8;
      }
    }
    // A frame's own colour table takes precedence over the file's shared one.
    const ColorMapObject* map =
        image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : out.file->SColorMap;
    const GifColorType c = map->Colors[image.RasterBits[0]];
    out.firstPixel.push_back({c.Red, c.Green, c.Blue});
  }
}

class GifFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets a folder named after itself, so tests running side by side don't disturb each
    // other.
    dir_ = fs::temp_directory_path() /
           ("quibbly-gif-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run left behind; some tests expect the folder to end up empty.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(GifFile, ReadsBackWithItsFramesSizeDelayLoopAndExactColours) {
  std::vector<GifFrame> frames = {Flat(32, 20, {250, 3, 7}), Flat(32, 20, {1, 254, 129}),
                                  Flat(32, 20, {255, 255, 255})};
  GifEncoder encoder(GifEncoder::kLoopForever, 15);
  encoder.SetFrameDelay(67);
  const fs::path path = dir_ / "clip.gif";
  ASSERT_EQ(engine::WriteGif(path, encoder, frames), std::nullopt);

  ReadBack back;
  Read(path, back);
  EXPECT_EQ(back.width, 32);
  EXPECT_EQ(back.height, 20);
  EXPECT_EQ(back.frames, 3);
  // The delay is set in milliseconds but stored in hundredths of a second: 67 ms is 6.7, rounded
  // to 7.
  EXPECT_EQ(back.delays, (std::vector<int>{7, 7, 7}));
  EXPECT_EQ(back.loopCount, 0);
  // One flat colour needs a single palette entry, so it must come back exact, not merely close.
  EXPECT_EQ(back.firstPixel[0], (std::array<std::uint8_t, 3>{250, 3, 7}));
  EXPECT_EQ(back.firstPixel[1], (std::array<std::uint8_t, 3>{1, 254, 129}));
  EXPECT_EQ(back.firstPixel[2], (std::array<std::uint8_t, 3>{255, 255, 255}));
  // The temporary name must be gone once the write has succeeded.
  EXPECT_FALSE(fs::exists(dir_ / "clip.gif.part"));
}

TEST_F(GifFile, ImageMagickReadsTheSameFramesSizeAndDelay) {
  if (!fs::exists("/usr/bin/identify")) GTEST_SKIP() << "ImageMagick is not installed";
  std::vector<GifFrame> frames = {Flat(40, 24, {10, 20, 30}), Flat(40, 24, {200, 100, 0})};
  GifEncoder encoder(GifEncoder::kLoopForever, 15);
  encoder.SetFrameDelay(100);
  const fs::path path = dir_ / "clip.gif";
  ASSERT_EQ(engine::WriteGif(path, encoder, frames), std::nullopt);
  // The single quotes keep the shell away from the percent signs and braces. identify itself turns
  // the backslash and n into a line break, giving one line per frame.
  const std::string command =
      "identify -format '%w %h %T %[pixel:p{0,0}]\\n' '" + path.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  // A zero exit status also shows that identify accepted the file.
  ASSERT_EQ(pclose(pipe), 0) << output;
  EXPECT_EQ(output, "40 24 10 srgb(10,20,30)\n40 24 10 srgb(200,100,0)\n");
}

TEST_F(GifFile, ManyColoursAreQuantisedCloseToTheOriginal) {
  std::vector<GifFrame> frames = {Gradient(64)};
  const fs::path path = dir_ / "many.gif";
  ASSERT_EQ(engine::WriteGif(path, GifEncoder(GifEncoder::kPlayOnce, 1), frames), std::nullopt);
  ReadBack back;
  Read(path, back);
  ASSERT_EQ(back.frames, 1);
  EXPECT_EQ(back.loopCount, -1);  // plays once: no loop block
  const SavedImage& image = back.file->SavedImages[0];
  // Relies on the frame having its own colour table, with no fallback to a shared one.
  const ColorMapObject* map = image.ImageDesc.ColorMap;
  // 256 colours over a 64 x 64 gradient leave steps of about 16 in each direction.
  double error = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const GifColorType c = map->Colors[image.RasterBits[y * 64 + x]];
      // The channels are promoted to int before subtracting, so a negative difference is handled
      // by abs.
      error += std::abs(c.Red - x * 4) + std::abs(c.Green - y * 4) + std::abs(c.Blue - 128);
    }
  }
  // With 256 colours for 4096 pixels, each covers about 4 x 4 of them. Along one axis the values
  // 0, 4, 8, 12 lie 6, 2, 2, 6 from their middle, 4 on average. Red and green together make about
  // 8, which leaves some room below 12.
  EXPECT_LT(error / (64 * 64), 12.0);
}

TEST_F(GifFile, RefusesFramesOfDifferentSizesAndUnwritablePlaces) {
  std::vector<GifFrame> mixed = {Flat(4, 4, {1, 2, 3}), Flat(5, 4, {1, 2, 3})};
  EXPECT_NE(engine::WriteGif(dir_ / "mixed.gif", GifEncoder(0, 1), mixed), std::nullopt);
  // An empty list of frames is refused as well.
  EXPECT_NE(engine::WriteGif(dir_ / "none.gif", GifEncoder(0, 1), {}), std::nullopt);
  std::vector<GifFrame> one = {Flat(4, 4, {1, 2, 3})};
  // The parent folder doesn't exist, and WriteGif must report that.
  EXPECT_NE(engine::WriteGif(dir_ / "missing" / "a.gif", GifEncoder(0, 1), one), std::nullopt);
  // A refused write leaves nothing behind, not even a partial file.
  EXPECT_TRUE(fs::is_empty(dir_));
}

// What a worker reported, gathered from its thread.
struct Reports {
  // Guards all the fields below while the worker runs. The callbacks capture this, so a Reports
  // must be declared before its worker and outlive it.
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<float> progress;
  std::vector<std::string> saved, failed;
  bool over = false;

  engine::GifWorker::Saved Saved() {
    return [this](int, const std::string& path) { Finish(saved, path); };
  }
  engine::GifWorker::Failed Failed() {
    return [this](int, const std::string& why) { Finish(failed, why); };
  }
  engine::GifWorker::Progress Progress() {
    return [this](int, float fraction) {
      std::lock_guard lock(mutex);
      progress.push_back(fraction);
    };
  }
  // Shared ending for success and failure. The text is stored before over is set, under one lock,
  // so whoever wakes sees both.
  void Finish(std::vector<std::string>& into, const std::string& text) {
    std::lock_guard lock(mutex);
    into.push_back(text);
    over = true;
    changed.notify_all();
  }
  // Use it only where a save or a failure will come; an aborted worker reports neither, and this
  // would block for good. The predicate covers a worker that finishes before the wait begins.
  void Wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return over; });
  }
};

TEST_F(GifFile, WorkerReportsEachFrameThenTheSavedFileFromItsOwnThread) {
  std::vector<GifFrame> frames(4, Flat(16, 10, {9, 8, 7}));
  Reports reports;
  const std::string path = dir_ / "worker.gif";
  engine::GifWorker worker(engine::ThreadPriority::BelowNormal, GifEncoder(0, 15), frames, path,
                           reports.Saved(), reports.Progress(), reports.Failed());
  worker.Start();
  reports.Wait();
  // Progress is reported as finished frames over the total, before each frame: 0/4 to 3/4. There
  // is no 1.0, since the saved callback marks the end. These fractions are exact in binary, so
  // plain equality works.
  EXPECT_EQ(reports.progress, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f}));
  EXPECT_EQ(reports.saved, std::vector<std::string>{path});
  EXPECT_TRUE(reports.failed.empty());
  EXPECT_TRUE(fs::exists(path));
}

TEST_F(GifFile, WorkerThatCannotWriteReportsAFailureAndNeverASave) {
  std::vector<GifFrame> frames(2, Flat(8, 8, {1, 1, 1}));
  Reports reports;
  engine::GifWorker worker(engine::ThreadPriority::Normal, GifEncoder(0, 15), frames,
                           dir_ / "no" / "such" / "folder.gif", reports.Saved(), reports.Progress(),
                           reports.Failed());
  worker.Start();
  reports.Wait();
  EXPECT_TRUE(reports.saved.empty());
  EXPECT_EQ(reports.failed.size(), 1u);
}

// 200 frames of many colours give the worker far more to do than fits between Start and Abort.
// There is no Wait here, because no final callback is due.
TEST_F(GifFile, AbortedWorkerStopsWithoutCallbacksOrFile) {
  std::vector<GifFrame> frames(200, Gradient(64));
  Reports reports;
  const std::string path = dir_ / "aborted.gif";
  {
    engine::GifWorker worker(engine::ThreadPriority::Lowest, GifEncoder(0, 1), frames, path,
                             reports.Saved(), reports.Progress(), reports.Failed());
    worker.Start();
    worker.Abort();
  }  // joined here
  // The worker's destructor has joined the thread, so these fields can be read without the lock.
  EXPECT_TRUE(reports.saved.empty());
  EXPECT_TRUE(reports.failed.empty());
  EXPECT_LT(reports.progress.size(), 200u);
  EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
