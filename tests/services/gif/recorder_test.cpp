// The GIF recorder in a running engine that draws: the ring's filling and wrapping,
// the capture rate, what a frame holds, the setup rules and the refusals during a save.
#include <gtest/gtest.h>

#include <regex>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "services/gif/recording_fixture.h"
#include "services/log_lines.h"

namespace gif_testing {
namespace {

using Snapreel::Recorder;
using Snapreel::RecorderState;

class RecorderTest : public RecordingTest {};

TEST_F(RecorderTest, FillsFifteenSlotsASecondThenWrapsAfterThreeSeconds) {
  Recorder& recorder = AddRecorder({});
  // The defaults are 15 captures a second for 3 seconds, hence 45 slots.
  ASSERT_EQ(recorder.GetFrames().size(), 45u);
  EXPECT_TRUE(recorder.IsEmpty());
  recorder.Record();
  // Sixty display frames of 1/60 s make one second, with a capture in every fourth frame.
  Frames(60);
  EXPECT_EQ(FilledSlots(recorder), 15);
  EXPECT_FALSE(recorder.IsEmpty());
  EXPECT_FALSE(recorder.HasWrappedFrames());
  EXPECT_EQ(recorder.GetFirstFrame(), 0);

  Frames(120 + 20);  // past three seconds: five captures over the first ones
  EXPECT_TRUE(recorder.HasWrappedFrames());
  // The 200 frames so far make 50 captures. The last five went over slots 0 to 4, so the oldest
  // picture now sits in slot 5.
  EXPECT_EQ(recorder.GetFirstFrame(), 5);
  // 45 frames of 320 by 180 pixels at 4 bytes each are 10368000 bytes, about 9.89 MiB.
  EXPECT_NEAR(recorder.EstimatedMemoryUse(), 45 * 320 * 180 * 4 / 1048576.0f, 0.01f);
}

TEST_F(RecorderTest, ALongFrameCapturesOnceAndCarriesTheRestOver) {
  // A frame's delta is the wait before it: Frames(1, s) draws, then waits s.
  Recorder& recorder = AddRecorder({});
  recorder.Record();
  Frames(1, 0);  // the first image after Record is captured at once
  EXPECT_EQ(FilledSlots(recorder), 1);
  // This frame draws before its wait, so no time has passed for it and nothing is captured. The
  // wait counts towards the next one.
  Frames(1, 2.5 / 15);
  Frames(1, 0);  // two and a half capture intervals long: one capture
  EXPECT_EQ(FilledSlots(recorder), 2);
  // Of the 2.5 intervals one was used, leaving 1.5. This frame uses another, and the 0.5 that
  // remains is too little for the frame after it.
  Frames(1, 0);  // the interval and a half carried over: one more
  Frames(1, 0);  // half an interval left: none
  EXPECT_EQ(FilledSlots(recorder), 3);
}

TEST_F(RecorderTest, PauseKeepsTheFramesAndFlushEmptiesEverySlot) {
  Recorder& recorder = AddRecorder({});
  recorder.Record();
  Frames(30);
  recorder.Pause();
  // The count is taken after the pause and compared with itself later, so the test does not depend
  // on how many captures half a second gives.
  const int kept = FilledSlots(recorder);
  Frames(30);
  EXPECT_EQ(FilledSlots(recorder), kept);
  EXPECT_GT(kept, 0);
  recorder.FlushMemory();
  EXPECT_EQ(FilledSlots(recorder), 0);
  EXPECT_TRUE(recorder.IsEmpty());
  EXPECT_EQ(recorder.GetFirstFrame(), 0);
  // Flushing empties the slots but leaves the state alone.
  EXPECT_EQ(recorder.State(), RecorderState::Paused);
}

// The square has its corner at the origin, so an object's position is the square's lower left
// corner and its scale is the square's size. The two triangles share the diagonal from corner 0 to
// corner 2.
std::shared_ptr<engine::Mesh> UnitSquare() {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices(std::vector<glm::vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  mesh->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3});
  return mesh;
}

TEST_F(RecorderTest, AFrameIsTheCameraPictureScaledWithTheOverlayDrawnOverIt) {
  constexpr int kOverlayLayer = 5;
  // The main camera sees every layer but 5 and the overlay camera sees only 5, so the blue square
  // can reach a frame only through the overlay.
  camera_->SetCullingMask(~(1u << kOverlayLayer));
  engine::GameObject& overlayEye = World().CreateObject("GifOverlayCamera");
  auto& overlay = overlayEye.AddComponent<engine::Camera>();
  overlay.SetCullingMask(1u << kOverlayLayer);
  // Without a background the overlay camera does not clear what lies beneath it. With one, the red
  // on the right would be painted over.
  overlay.SetBackground(std::nullopt);
  overlay.SetOrthographicSize(1.0f);
  engine::GameObject& badge = World().CreateObject("Score");
  badge.SetLayer(kOverlayLayer);
  // An orthographic size of 1 shows heights from -1 to 1. The square covers them fully and reaches
  // from x = -10 to 0, past the left edge up to the middle.
  badge.GetTransform().SetPosition(glm::vec2(-10.0f, -1.0f));
  badge.GetTransform().SetLocalScale({10.0f, 2.0f});  // the left half of the overlay's view
  badge.AddComponent<engine::MeshFilter>().SetSharedMesh(UnitSquare());
  auto material = std::make_shared<engine::Material>();
  material->SetMainColor(engine::Color(0, 0, 1, 1));
  badge.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);

  Recorder& recorder = AddRecorder({.width = 64});
  recorder.SetOverlayCamera(&overlay);
  int overlayCalls = 0;
  recorder.OnOverlayWillRender = [&] { ++overlayCalls; };
  // SetOverlayCamera switches the camera off, so it does not draw along with the scene; the
  // recorder renders it for each captured frame.
  EXPECT_FALSE(overlay.Enabled());
  recorder.Record();
  Frames(1);
  EXPECT_EQ(overlayCalls, 2);             // when recording starts, and before the frame's overlay
  ASSERT_EQ(recorder.FrameHeight(), 36);  // 64 wide at the screen's 16:9
  const auto& frame = recorder.GetFrames()[0];
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->Size(), glm::ivec2(64, 36));
  const engine::Image image = frame->ReadImage();
  auto pixel = [&](int x, int y) {
    // The image holds four bytes a pixel, row after row. Both samples lie at mid height, so the
    // test does not care which row comes first.
    const std::size_t at = (static_cast<std::size_t>(y) * 64 + static_cast<std::size_t>(x)) * 4;
    return glm::ivec3(image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]);
  };
  // Column 8 lies in the left half of the 64, under the square, and column 56 in the right half.
  EXPECT_EQ(pixel(8, 18), glm::ivec3(0, 0, 255));   // the overlay
  EXPECT_EQ(pixel(56, 18), glm::ivec3(255, 0, 0));  // the camera's picture beneath
}

TEST_F(RecorderTest, SetupLowersOnlyByPositiveValuesAndTakesTheHeightOnlyWithoutAspect) {
  struct Case {
    bool autoAspect;
    int width, height, fps;
    float buffer;
    int wantWidth, wantHeight, wantFps;
    float wantBuffer;
  };
  // Each row starts from 320 by 200, 15 a second and 3 seconds. In the last one the height of 20
  // is ignored, as a width of 160 at 16:9 gives 90.
  const Case cases[] = {
      {false, 200, 100, 10, 2.0f, 200, 100, 10, 2.0f},  // each lowered
      {false, 640, 400, 30, 9.0f, 320, 200, 15, 3.0f},  // never raised
      {false, 0, -4, 0, -1.0f, 320, 200, 15, 3.0f},     // not positive: ignored
      {true, 160, 20, 15, 3.0f, 160, 90, 15, 3.0f},     // the aspect decides the height
  };
  for (const Case& c : cases) {
    Recorder& recorder = AddRecorder({.autoAspect = false});
    recorder.Setup(c.autoAspect, c.width, c.height, c.fps, c.buffer, 0, 15);
    EXPECT_EQ(recorder.FrameWidth(), c.wantWidth) << c.width;
    EXPECT_EQ(recorder.FrameHeight(), c.wantHeight) << c.height;
    EXPECT_EQ(recorder.FramesPerSecond(), c.wantFps) << c.fps;
    EXPECT_EQ(recorder.RecordingTime(), c.wantBuffer) << c.buffer;
    // Setup must also resize the ring: the first row, 10 a second for 2 seconds, needs 20 slots.
    EXPECT_EQ(recorder.GetFrames().size(),
              static_cast<std::size_t>(std::lround(c.wantFps * c.wantBuffer)));
    // The recorder is removed before the next row adds its own, with a frame in between for the
    // engine to carry that out.
    World().Destroy(recorder);
    Frames(1);
  }
}

TEST_F(RecorderTest, DuringPreProcessingEveryChangeIsRefusedWithItsWarning) {
  // Ten slots are filled within one second, and the 70 frames run a little longer, so the ring is
  // full when the save begins.
  Recorder& recorder = AddRecorder({.framesPerSecond = 10, .bufferSeconds = 1});
  recorder.Record();
  Frames(70);
  ASSERT_TRUE(recorder.Save("clip"));
  ASSERT_EQ(recorder.State(), RecorderState::PreProcessing);
  // The log starts listening only now, so the counts below cover just the refused calls.
  LogLines log;
  recorder.Record();
  recorder.Pause();
  recorder.FlushMemory();
  recorder.Setup(false, 10, 10, 1, 1, 0, 1);
  EXPECT_FALSE(recorder.Save("again"));
  EXPECT_EQ(log.Count("Attempting to resume recording during the pre-processing step."), 1);
  EXPECT_EQ(log.CountStartingWith("Attempting to pause recording during the pre-processing"), 1);
  EXPECT_EQ(log.Count("Attempting to flush memory during the pre-processing step."), 1);
  EXPECT_EQ(log.Count("Attempting to setup the component during the pre-processing step."), 1);
  EXPECT_EQ(log.Count("Attempting to save during the pre-processing step."), 1);
  EXPECT_EQ(recorder.FrameWidth(), 320);
  // All ten slots are still filled, so neither the flush nor the setup touched the ring.
  EXPECT_EQ(FilledSlots(recorder), 10);
  // Aborting is the one change accepted in this state, and it leads back to Paused.
  recorder.AbortSave();
  EXPECT_EQ(recorder.State(), RecorderState::Paused);
}

TEST_F(RecorderTest, NothingToSaveOrAbortIsAWarningThatChangesNothing) {
  Recorder& recorder = AddRecorder({});
  LogLines log;
  // Nothing was recorded, so Save returns false and leaves the recorder Paused, the state it began
  // in.
  EXPECT_FALSE(recorder.Save());
  recorder.AbortSave();
  EXPECT_EQ(log.Count("Nothing to save. Maybe you forgot to start the recorder ?"), 1);
  EXPECT_EQ(log.Count("Cannot abort. No save in process"), 1);
  EXPECT_EQ(recorder.State(), RecorderState::Paused);
}

TEST_F(RecorderTest, FileNamesCarryTheLocalTimeToTheTenThousandthOfASecond) {
  Recorder& recorder = AddRecorder({});
  // 2026-03-01 11:34:56.7891 UTC, an hour behind local time.
  Platform().SetWallClock(1772364896789100, 60);
  // The digits are the date, the time and four places of the second. The clock's fraction of
  // 789100 microseconds becomes 7891, and the offset of 60 minutes turns 11:34 into 12:34.
  EXPECT_EQ(recorder.GenerateFileName(), "GifCapture-202603011234567891");
  EXPECT_TRUE(std::regex_match(recorder.GenerateFileName(), std::regex("GifCapture-[0-9]{18}")));
}

}  // namespace
}  // namespace gif_testing
