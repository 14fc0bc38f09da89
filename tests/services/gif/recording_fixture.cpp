/*
 * Gives a test a headless engine with a camera on which a recorder can be placed, and draws
 * through one offscreen window and renderer that outlive the single test. The suite setup opens
 * these two and leaves the reason in error_ when that fails. The constructor then builds a new
 * engine and an empty folder, attaches graphics if there is a renderer, and AddRecorder reports
 * the stored error. Frames moves the engine on, and the destructor ends it before it deletes the
 * folder.
 */
#include "services/gif/recording_fixture.h"

#include <cstdlib>
#include <vector>

#include "engine/graphics/render_texture.h"

#include "core/encryptor.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "services/gif/gif_sharing_config.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace gif_testing {

std::unique_ptr<engine::Window> RecordingTest::window_;
std::unique_ptr<engine::Renderer> RecordingTest::renderer_;
std::string RecordingTest::error_;

void RecordingTest::SetUpTestSuite() {
  // The window is static and so common to the suites built on this fixture; one that is still open
  // is kept.
  if (window_) return;
  // SDL reads this variable when its video starts, so it has to be set before the window opens.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::WindowOptions options;
  options.size = kScreen;
  options.paceFrames = false;
#if defined(__SANITIZE_ADDRESS__)
  __lsan_disable();  // the software driver keeps blocks of its first context for good
#endif
  window_ = engine::Window::Open(options, error_);
  if (window_) renderer_ = engine::Renderer::Create(error_);
  if (renderer_) {
    // The driver compiles its copy and read-back code on first use, and keeps it.
    auto target = engine::RenderTexture::Create({16, 16});
    engine::CopyScaled(nullptr, target.get(), kScreen);
    std::vector<std::uint8_t> pixels(16 * 16 * 4);
    target->ReadPixels(pixels);
  }
#if defined(__SANITIZE_ADDRESS__)
  __lsan_enable();
#endif
}

void RecordingTest::TearDownTestSuite() {
  // Reverse of the order of creation.
  renderer_.reset();
  window_.reset();
}

RecordingTest::RecordingTest() {
  folder_ = std::filesystem::temp_directory_path() /
            ("quibbly-recorder-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  // A run that was cut short may have left files under the same test name.
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessPlatform>(kScreen));
  engine_->Services().Emplace<engine::Preferences>();
  Encryptor::SetDefaultKey("f766d7317436e2042e38e5d0ef8cd752");
  GifSharingConfig::Install({.dataFolder = folder_.string()});
  if (renderer_) engine_->AddSystem<engine::GraphicsSystem>(*renderer_);
  engine::GameObject& eye = World().CreateObject("GameCamera");
  camera_ = &eye.AddComponent<engine::Camera>();
  camera_->SetBackground(engine::Color(1, 0, 0, 1));
}

RecordingTest::~RecordingTest() {
  engine_.reset();
  std::filesystem::remove_all(folder_);
}

Snapreel::Recorder& RecordingTest::AddRecorder(const Snapreel::Recorder::Settings& settings) {
  // An ASSERT would return without a value, which a function that returns a reference cannot do,
  // so the test goes on after this failure.
  EXPECT_TRUE(renderer_) << error_;
  auto& recorder = camera_->Object().AddComponent<Snapreel::Recorder>();
  recorder.Configure(settings);
  recorder.FlushMemory();  // sets the ring up for the settings
  return recorder;
}

void RecordingTest::Frames(int count, double seconds) {
  for (int i = 0; i < count; ++i) {
    engine_->RunFrame();
    Platform().WaitForNextFrame(seconds);
  }
}

int RecordingTest::FilledSlots(const Snapreel::Recorder& recorder) const {
  int filled = 0;
  // A slot without a frame tests as false and adds nothing.
  for (const auto& frame : recorder.GetFrames()) filled += frame ? 1 : 0;
  return filled;
}

}  // namespace gif_testing
