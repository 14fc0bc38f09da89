#include "offscreen_fixture.h"

#include <cstdlib>

namespace engine::testing {

std::unique_ptr<Window> OffscreenTest::window_;
std::unique_ptr<Renderer> OffscreenTest::renderer_;
std::string OffscreenTest::error_;

void OffscreenTest::SetUpTestSuite() {
  if (window_) return;
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  WindowOptions options;
  options.size = {320, 180};
  options.pace_frames = false;
  window_ = Window::Open(options, error_);
  if (window_) renderer_ = Renderer::Create(error_);
}

void OffscreenTest::TearDownTestSuite() {
  renderer_.reset();
  window_.reset();
}

void OffscreenTest::SetUp() {
  ASSERT_TRUE(window_ && renderer_) << error_;
  renderer_->ResetStats();
}

Rgba PixelAt(const Image& image, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.size.x) +
                          static_cast<std::size_t>(x)) *
                         4;
  return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
}

}  // namespace engine::testing
