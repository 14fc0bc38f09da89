// Opens one hidden window with an OpenGL ES 3.0 context for the drawing tests, on
// SDL's offscreen driver so that they need no display.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/image.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/window.h"

namespace engine::testing {

class OffscreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;

  static Window& TheWindow() { return *window_; }
  static Renderer& TheRenderer() { return *renderer_; }

 private:
  static std::unique_ptr<Window> window_;
  static std::unique_ptr<Renderer> renderer_;
  static std::string error_;
};

struct Rgba {
  std::uint8_t r, g, b, a;
};
Rgba PixelAt(const Image& image, int x, int y);  // from the top left

}  // namespace engine::testing
