// A running engine that draws into a hidden window (SDL's offscreen driver), with a
// camera that carries the GIF recorder, for the recorder and preview tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_system.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/preferences.h"
#include "engine/platform/window.h"
#include "engine/scene/engine.h"
#include "services/gif/recorder.h"

namespace gif_testing {

constexpr glm::ivec2 kScreen{320, 180};
constexpr double kFrameSeconds = 1.0 / 60;

class RecordingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  RecordingTest();
  ~RecordingTest() override;

  // A recorder on the camera with these settings, set up as a scene would have it.
  Snapreel::Recorder& AddRecorder(const Snapreel::Recorder::Settings& settings);
  void Frames(int count, double seconds = kFrameSeconds);
  engine::World& World() { return engine_->GetWorld(); }
  engine::HeadlessPlatform& Platform() {
    return static_cast<engine::HeadlessPlatform&>(engine_->GetPlatform());
  }
  int FilledSlots(const Snapreel::Recorder& recorder) const;

  std::unique_ptr<engine::Engine> engine_;
  engine::Camera* camera_ = nullptr;
  std::filesystem::path folder_;

 private:
  static std::unique_ptr<engine::Window> window_;
  static std::unique_ptr<engine::Renderer> renderer_;
  static std::string error_;
};

}  // namespace gif_testing
