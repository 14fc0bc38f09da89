// The screens' recorder calls and the save path end to end: a real GIF of the ring in
// capture order, reported from the encoder's thread, and `isSaving` cleared whenever a
// save is refused, fails or is aborted.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "core/game_settings.h"
#include "services/gif/recording_fixture.h"
#include "services/gif/snapreel_recorder.h"
#include "services/log_lines.h"

namespace gif_testing {
namespace {

constexpr int kCaptureStep = 15;  // red rises by this much with each capture

// What a command prints; empty when it fails.
std::string OutputOf(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  return pclose(pipe) == 0 ? output : std::string();
}

class SnapreelRecorderTest : public RecordingTest {
 protected:
  // Ten slots at ten captures a second, one capture every frame of 0.1 s.
  Snapreel::Recorder& Ring() { return AddRecorder({.framesPerSecond = 10, .bufferSeconds = 1}); }
  void Capture(int count) {
    for (int i = 0; i < count; ++i) {
      camera_->SetBackground(engine::Color(static_cast<float>(i * kCaptureStep) / 255.0f, 0, 0, 1));
      Frames(1, 0.1);
    }
  }
  // Ends the recorder, which waits for its encoder's thread: the callbacks' state here
  // must outlive that thread.
  void JoinEncoder() { World().Destroy(*SnapreelRecorder::Recorder()); }
  // Steps the game until `done` holds (the encoder works on its own thread).
  void StepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
};

TEST_F(SnapreelRecorderTest, StartRecordingWithGifsSwitchedOffLeavesTheRecorderDisabled) {
  Snapreel::Recorder& recorder = Ring();
  GameSettings::SetGifRecording(false);
  SnapreelRecorder::StartRecording();
  Capture(5);
  EXPECT_FALSE(recorder.Enabled());
  EXPECT_TRUE(recorder.IsEmpty());

  GameSettings::SetGifRecording(true);
  SnapreelRecorder::StartRecording();
  Capture(5);
  EXPECT_TRUE(recorder.Enabled());
  EXPECT_EQ(FilledSlots(recorder), 5);
  SnapreelRecorder::PauseRecording();
  Capture(3);
  EXPECT_EQ(FilledSlots(recorder), 5);
  SnapreelRecorder::FlushMemory();
  EXPECT_TRUE(recorder.IsEmpty());
}

TEST_F(SnapreelRecorderTest, SavesTheRingInCaptureOrderAsALoopingGif) {
  Ring();
  SnapreelRecorder::StartRecording();
  Capture(13);  // captures 3 to 12 are left in the ring
  SnapreelRecorder::PauseRecording();

  std::mutex mutex;
  std::vector<float> progress;
  std::string savedPath;
  std::atomic<bool> saved = false, preprocessed = false;
  std::thread::id savedOn;
  SnapreelRecorder::SaveRecording(
      "clip",
      [&](int, const std::string& path) {
        std::lock_guard lock(mutex);
        savedPath = path;
        savedOn = std::this_thread::get_id();
        saved = true;
      },
      [&](int, float fraction) {
        std::lock_guard lock(mutex);
        progress.push_back(fraction);
      },
      [&] { preprocessed = true; });
  EXPECT_TRUE(SnapreelRecorder::Instance().IsSaving());
  StepUntil([&] { return saved.load(); });
  JoinEncoder();
  ASSERT_TRUE(saved);
  EXPECT_TRUE(preprocessed);
  EXPECT_FALSE(SnapreelRecorder::Instance().IsSaving());
  EXPECT_NE(savedOn, std::this_thread::get_id());
  EXPECT_EQ(savedPath, (folder_ / "clip.gif").string());
  ASSERT_EQ(progress.size(), 10u);
  EXPECT_EQ(progress.front(), 0.0f);
  EXPECT_FLOAT_EQ(progress.back(), 0.9f);

  int error = 0;
  GifFileType* gif = DGifOpenFileName(savedPath.c_str(), &error);
  ASSERT_NE(gif, nullptr);
  ASSERT_EQ(DGifSlurp(gif), GIF_OK);
  EXPECT_EQ(gif->ImageCount, 10);
  EXPECT_EQ(gif->SWidth, 320);
  EXPECT_EQ(gif->SHeight, 180);
  GraphicsControlBlock control;
  DGifSavedExtensionToGCB(gif, 0, &control);
  EXPECT_EQ(control.DelayTime, 10);  // 100 ms
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    EXPECT_EQ(image.ImageDesc.ColorMap->Colors[image.RasterBits[0]].Red, (i + 3) * kCaptureStep);
  }
  DGifCloseFile(gif, nullptr);

  // Another program reads the same clip: ten frames of 320 x 180 at 100 ms, looping
  // for ever, each in its captured colour.
  if (!std::filesystem::exists("/usr/bin/identify")) GTEST_SKIP() << "ImageMagick is missing";
  std::string frames;
  for (int i = 0; i < 10; ++i) frames += fmt::format("320 180 10 srgb({},0,0)\n", (i + 3) * 15);
  EXPECT_EQ(OutputOf("identify -format '%w %h %T %[pixel:p{0,0}]\\n' '" + savedPath + "'"), frames);
  const std::string verbose = OutputOf("identify -verbose '" + savedPath + "[0]'");
  EXPECT_NE(verbose.find("Iterations: 0"), std::string::npos) << verbose;
}

TEST_F(SnapreelRecorderTest, ARefusedSaveIsNoSaveUnderWay) {
  Ring();
  LogLines log;
  SnapreelRecorder::SaveRecording({}, {}, {});  // nothing recorded
  EXPECT_EQ(log.Count("Nothing to save. Maybe you forgot to start the recorder ?"), 1);
  EXPECT_FALSE(SnapreelRecorder::Instance().IsSaving());

  SnapreelRecorder::StartRecording();
  Capture(4);
  SnapreelRecorder::SaveRecording({}, {}, {});
  SnapreelRecorder::SaveRecording({}, {}, {});  // the first is still reading frames back
  EXPECT_EQ(log.Count("Preprocessing in progress"), 1);
  SnapreelRecorder::AbortSave();
  EXPECT_FALSE(SnapreelRecorder::Instance().IsSaving());
  EXPECT_EQ(SnapreelRecorder::Recorder()->State(), Snapreel::RecorderState::Paused);
}

TEST_F(SnapreelRecorderTest, AFileThatCannotBeWrittenIsNeverReportedSaved) {
  Snapreel::Recorder& recorder = Ring();
  recorder.SetSaveFolder((folder_ / "no" / "such" / "folder").string());
  SnapreelRecorder::StartRecording();
  Capture(4);
  LogLines log;
  std::atomic<bool> saved = false;
  SnapreelRecorder::SaveRecording([&](int, const std::string&) { saved = true; }, {}, {});
  StepUntil([&] { return !SnapreelRecorder::Instance().IsSaving(); });
  EXPECT_FALSE(SnapreelRecorder::Instance().IsSaving());
  Frames(1);
  JoinEncoder();
  EXPECT_FALSE(saved);
  EXPECT_EQ(log.CountStartingWith("Couldn't save the GIF: "), 1);
}

}  // namespace
}  // namespace gif_testing
