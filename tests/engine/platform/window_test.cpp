#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include "../graphics/leak_check_pause.h"
#include "engine/platform/sdl_platform.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace engine {
namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Window, WithoutADisplayOpeningFailsWithOneLineToPrint) {
  ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
  ScopedEnv x11("DISPLAY", nullptr);
  ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  std::string error;
  EXPECT_EQ(Window::Open({}, error), nullptr);
  EXPECT_NE(error.find("No display"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST(Window, OffscreenWindowReportsItsSizeAndNeverRunsAboveSixtyFrames) {
  ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
  std::string error;
  std::unique_ptr<Window> window;
  {
    testing::LeakCheckPause pause;
    window = Window::Open({.size = {400, 300}}, error);
  }
  ASSERT_TRUE(window) << error;
  EXPECT_EQ(window->DrawableSize(), glm::ivec2(400, 300));
  EXPECT_EQ(window->DriverName(), "offscreen");
  EXPECT_GT(window->Dpi(), 0.0f);

  // The offscreen driver has no vsync at all, so only pacing holds the rate.
  constexpr int kFrames = 12;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) window->Present();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(seconds, (kFrames - 1) / 60.0);

  window->SetFramePacing(false);  // the headless lab steps as fast as it can
  const auto fast = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) window->Present();
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - fast).count(),
            seconds);
}

// What a support mail tells of the device: the system with its version, the machine,
// and the driver's own words for the graphics, never fixed texts.
TEST(Window, ThePlatformTellsOfTheSystemTheMachineAndTheDriverItDrawsWith) {
  ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
  std::string error;
  std::unique_ptr<SdlPlatform> platform;
  {
    testing::LeakCheckPause pause;
    platform = SdlPlatform::Open({.size = {400, 300}}, error);
  }
  ASSERT_TRUE(platform) << error;
  const DeviceInfo device = platform->Device();
  utsname names{};
  ASSERT_EQ(uname(&names), 0);
  EXPECT_EQ(device.operatingSystem, std::string(names.sysname) + " " + names.release);
  EXPECT_FALSE(device.model.empty());
  EXPECT_NE(device.model, "Desktop");
  const auto* vendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  ASSERT_NE(vendor, nullptr);
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(device.graphicsVendor, vendor);
  EXPECT_EQ(device.graphicsName, renderer);
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(device.graphicsVersion, version);
  EXPECT_TRUE(device.graphicsVersion.starts_with("OpenGL ES 3")) << device.graphicsVersion;
}

}  // namespace
}  // namespace engine
