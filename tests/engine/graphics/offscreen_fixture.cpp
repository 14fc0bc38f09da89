/*
 * Shares one window and renderer among the tests of a suite: opened before its first test, dropped
 * after its last. A failed opening leaves its text in error_, and SetUp then fails each test with
 * it instead of letting the body use a null renderer.
 */
#include "offscreen_fixture.h"

#include <array>
#include <cstdlib>

#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture.h"
#include "leak_check_pause.h"

namespace engine::testing {

std::unique_ptr<Window> OffscreenTest::window_;
std::unique_ptr<Renderer> OffscreenTest::renderer_;
std::string OffscreenTest::error_;

namespace {

// Draws once with every shader, blend and mask state into the window and a texture,
// so the driver compiles its code for them while the leak checker is paused.
void WarmUp(Renderer& renderer) {
  Mesh square;
  square.SetVertices(std::vector<glm::vec2>{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
  square.SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3});
  const std::uint8_t white[4] = {255, 255, 255, 255};
  auto texture = Texture::FromPixels({1, 1}, white);
  auto target = RenderTexture::Create({16, 16});
  // Filled completely before any draw takes an address, because growing the vector moves its
  // elements. It ends with 2 shaders * 3 blends * 3 masks * 2 textures = 36 materials.
  std::vector<Material> materials;
  for (Shader shader : {Shader::Unlit, Shader::Layered}) {
    for (Blend blend : {Blend::Alpha, Blend::Additive, Blend::Opaque}) {
      for (MaskMode mask : {MaskMode::None, MaskMode::Write, MaskMode::Inside}) {
        for (const Texture* main : std::array<const Texture*, 2>{nullptr, texture.get()}) {
          Material& m = materials.emplace_back(shader);
          m.SetBlend(blend);
          m.SetMask(mask);
          m.SetMainTexture(main);
          m.SetFloat("_MaskOffset", main ? 0.5f : 1.0f);
        }
      }
    }
  }
  OrthographicView view;
  view.SetViewport({320, 180});
  for (const RenderTexture* into : std::array<const RenderTexture*, 2>{nullptr, target.get()}) {
    renderer.BeginPass(view, into, kClear);
    for (const Material& m : materials)
      renderer.DrawMesh(square, glm::mat3(1.0f), {.material = &m});
    renderer.EndPass();
  }
  // Reading back and scaled copying go through the driver as well, so they are warmed up too.
  std::vector<std::uint8_t> pixel(4);
  ReadFramebuffer(0, {1, 1}, pixel);
  CopyScaled(target.get(), nullptr, {320, 180});
}

}  // namespace

void OffscreenTest::SetUpTestSuite() {
  if (window_) return;
  // Must come before the window opens, since SDL picks its video driver when video starts.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  WindowOptions options;
  options.size = {320, 180};
  options.paceFrames = false;
  // Lasts until the function returns, so it covers the context, the renderer and the warm-up.
  LeakCheckPause pause;
  window_ = Window::Open(options, error_);
  if (window_) renderer_ = Renderer::Create(error_);
  if (renderer_) WarmUp(*renderer_);
}

void OffscreenTest::TearDownTestSuite() {
  // The renderer goes first, while the window's context still exists.
  renderer_.reset();
  window_.reset();
}

void OffscreenTest::SetUp() {
  ASSERT_TRUE(window_ && renderer_) << error_;
  renderer_->ResetStats();
}

Rgba PixelAt(const Image& image, int x, int y) {
  // Rows are stored from the top, four bytes per pixel: in an image 100 wide, (30, 70) starts at
  // (70 * 100 + 30) * 4 = 28120. The coordinates must lie inside the image.
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.size.x) +
                          static_cast<std::size_t>(x)) *
                         4;
  return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
}

}  // namespace engine::testing

// SDL keeps its per-thread error text for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2\n"; }
