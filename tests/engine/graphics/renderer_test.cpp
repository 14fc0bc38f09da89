// Draws into render textures on an offscreen context and reads the pixels back.
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_transform_2d.hpp>

#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture.h"
#include "offscreen_fixture.h"

namespace engine::testing {
namespace {

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

// A camera whose world units are pixels of a 100x100 target, origin at the bottom left.
OrthographicView PixelCamera() {
  OrthographicView camera;
  camera.SetViewport({100, 100});
  camera.SetOrthographicSize(50.0f);
  camera.SetPosition({50.0f, 50.0f});
  return camera;
}

Mesh Polygon(std::vector<glm::vec2> points) {
  Mesh mesh;
  mesh.SetVertices(points);
  std::vector<int> fan;
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
    fan.insert(fan.end(), {0, i, i + 1});
  mesh.SetTriangles(fan);
  return mesh;
}

class RendererTest : public OffscreenTest {
 protected:
  std::unique_ptr<RenderTexture> target_ = RenderTexture::Create({100, 100});
};

TEST_F(RendererTest, FillsATriangleAndFeathersItsEdgeOverOnePixel) {
  Mesh triangle = Polygon({{10, 10}, {90, 10}, {10, 90}});
  Renderer& r = TheRenderer();
  r.BeginPass(PixelCamera(), target_.get(), kClear);
  r.DrawMesh(triangle, glm::mat3(1.0f), {.color = kRed});
  r.EndPass();
  const Image image = target_->ReadImage();

  const Rgba inside = PixelAt(image, 30, 70);  // (30, 30) in world units
  EXPECT_EQ(inside.r, 255);
  EXPECT_EQ(inside.g, 0);
  EXPECT_EQ(inside.a, 255);
  // The bottom edge lies at y = 10 on a pixel boundary: the pixel row just below it
  // is inside the fringe and half covered, the row beyond that is empty.
  const Rgba fringe = PixelAt(image, 30, 90);
  EXPECT_GT(fringe.a, 40);
  EXPECT_LT(fringe.a, 220);
  EXPECT_EQ(PixelAt(image, 30, 92).a, 0);
  // The long slanted edge is soft too: somewhere across it alpha is neither 0 nor 255.
  bool soft = false;
  for (int x = 45; x < 56; ++x) {
    const int a = PixelAt(image, x, 50).a;  // world y = 50, edge at x = 50
    soft = soft || (a > 10 && a < 245);
  }
  EXPECT_TRUE(soft);
}

TEST_F(RendererTest, MirroredMeshKeepsItsFringeOutside) {
  Mesh square = Polygon({{0, 0}, {20, 0}, {20, 20}, {0, 20}});
  Renderer& r = TheRenderer();
  r.BeginPass(PixelCamera(), target_.get(), kClear);
  // Mirrored in x about 50: covers 30..50 across.
  const glm::mat3 model =
      glm::scale(glm::translate(glm::mat3(1.0f), glm::vec2(50, 40)), glm::vec2(-1, 1));
  r.DrawMesh(square, model, {.color = kRed});
  r.EndPass();
  const Image image = target_->ReadImage();
  EXPECT_EQ(PixelAt(image, 40, 50).a, 255);
  EXPECT_GT(PixelAt(image, 50, 50).a, 0);  // the fringe outside the right edge
  EXPECT_LT(PixelAt(image, 50, 50).a, 255);
  EXPECT_GT(PixelAt(image, 29, 50).a, 0);  // and outside the left one
  EXPECT_EQ(PixelAt(image, 52, 50).a, 0);
}

TEST_F(RendererTest, LeavesOutOnlyMeshesWhollyOutsideTheView) {
  // A 20-unit square whose own box lies at the right edge of the 100x100 view, placed
  // by each model.
  Mesh square = Polygon({{100, 0}, {120, 0}, {120, 20}, {100, 20}});
  struct Case {
    const char* name;
    glm::mat3 model;
    bool shown;
    glm::ivec2 redPixel;  // world units, when shown
  };
  const glm::mat3 none(1.0f);
  const Case cases[] = {
      {"just right of the view", glm::translate(none, glm::vec2(10, 40)), false, {}},
      {"far left", glm::translate(none, glm::vec2(-200, 40)), false, {}},
      {"half over the right edge", glm::translate(none, glm::vec2(-10, 40)), true, {95, 50}},
      {"mirrored into the middle",
       glm::scale(glm::translate(none, glm::vec2(150, 40)), glm::vec2(-1, 1)),
       true,
       {40, 50}},
      {"turned into the view",
       glm::rotate(glm::translate(none, glm::vec2(50, -60)), 1.5708f),
       true,
       {40, 50}},
  };
  Renderer& r = TheRenderer();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    r.ResetStats();
    r.BeginPass(PixelCamera(), target_.get(), kClear);
    r.DrawMesh(square, c.model, {.color = kRed});
    r.EndPass();
    EXPECT_EQ(r.Stats().drawCalls, c.shown ? 1 : 0);
    if (c.shown) {
      const Rgba red = PixelAt(target_->ReadImage(), c.redPixel.x, 100 - c.redPixel.y);
      EXPECT_EQ(red.r, 255);
      EXPECT_EQ(red.a, 255);
    }
  }
}

TEST_F(RendererTest, VertexColoursTintEachCornerUnlessTheyDontMatchTheVertices) {
  Mesh square = Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  square.SetColors(std::vector<Color>(4, kBlue));
  Renderer& r = TheRenderer();
  r.BeginPass(PixelCamera(), target_.get(), kClear);
  r.DrawMesh(square, glm::mat3(1.0f), {.feather = false});
  r.EndPass();
  EXPECT_EQ(PixelAt(target_->ReadImage(), 50, 50).b, 255);
  EXPECT_EQ(PixelAt(target_->ReadImage(), 50, 50).r, 0);

  square.SetColors(std::vector<Color>(2, kBlue));  // too few: drawn plain, nothing read past
  r.BeginPass(PixelCamera(), target_.get(), kClear);
  r.DrawMesh(square, glm::mat3(1.0f), {.color = kRed, .feather = false});
  r.EndPass();
  EXPECT_EQ(PixelAt(target_->ReadImage(), 50, 50).r, 255);
}

TEST_F(RendererTest, MaskKeepsThePatternInsideTheMarkedArea) {
  Mesh corridor = Polygon({{0, 0}, {50, 0}, {50, 100}, {0, 100}});  // the left half
  Mesh everywhere = Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  Material mask;
  mask.SetMask(MaskMode::Write);
  mask.SetMainColor(kBlue);
  Material pattern;
  pattern.SetMask(MaskMode::Inside);
  pattern.SetMainColor(kRed);

  Renderer& r = TheRenderer();
  r.BeginPass(PixelCamera(), target_.get(), kClear);
  r.DrawMesh(everywhere, glm::mat3(1.0f), {.material = &pattern, .order = 1});
  r.DrawMesh(corridor, glm::mat3(1.0f), {.material = &mask, .order = 0, .feather = false});
  r.EndPass();
  const Image image = target_->ReadImage();
  EXPECT_EQ(PixelAt(image, 20, 50).r, 255);  // pattern over the corridor
  EXPECT_EQ(PixelAt(image, 20, 50).b, 0);
  EXPECT_EQ(PixelAt(image, 80, 50).a, 0);  // nothing outside it

  // Marks belong to their pass: the next pass draws no pattern at all.
  r.BeginPass(PixelCamera(), target_.get(), kClear);
  r.DrawMesh(everywhere, glm::mat3(1.0f), {.material = &pattern});
  r.EndPass();
  EXPECT_EQ(PixelAt(target_->ReadImage(), 20, 50).a, 0);

  // A mask in a clear colour, as the corridor's, marks all the same and changes no
  // pixel; neither the pattern after it nor the next pass's clear is held back.
  mask.SetMainColor(kClear);
  r.BeginPass(PixelCamera(), target_.get(), kBlue);
  r.DrawMesh(everywhere, glm::mat3(1.0f), {.material = &pattern, .order = 1});
  r.DrawMesh(corridor, glm::mat3(1.0f), {.material = &mask, .order = 0, .feather = false});
  r.EndPass();
  const Image clearMarks = target_->ReadImage();
  EXPECT_EQ(PixelAt(clearMarks, 20, 50).r, 255);
  EXPECT_EQ(PixelAt(clearMarks, 80, 50).b, 255);
  r.BeginPass(PixelCamera(), target_.get(), kBlue);
  r.DrawMesh(corridor, glm::mat3(1.0f), {.material = &mask});
  r.EndPass();
  r.BeginPass(PixelCamera(), target_.get(), kRed);
  r.EndPass();
  EXPECT_EQ(PixelAt(target_->ReadImage(), 20, 50).r, 255);
}

TEST_F(RendererTest, SortsByQueueThenLayerThenOrderAndBatchesSharedMaterials) {
  Mesh square = Polygon({{40, 40}, {60, 40}, {60, 60}, {40, 60}});
  Material red, blue, early;
  red.SetMainColor(kRed);
  blue.SetMainColor(kBlue);
  early.SetMainColor({0, 1, 0, 1});
  early.SetRenderQueue(10);  // drawn before everything of the default queue

  struct Case {
    const char* name;
    DrawSettings first, second;
    Rgba expected;
  };
  const Case cases[] = {
      {"higher order on top",
       {.material = &blue, .order = 1},
       {.material = &red},
       {0, 0, 255, 255}},
      {"layer beats order",
       {.material = &blue, .layer = 1},
       {.material = &red, .order = 5},
       {0, 0, 255, 255}},
      {"early queue under all",
       {.material = &red},
       {.material = &early, .layer = 9},
       {255, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    Renderer& r = TheRenderer();
    r.BeginPass(PixelCamera(), target_.get(), kClear);
    r.DrawMesh(square, glm::mat3(1.0f), c.first);
    r.DrawMesh(square, glm::mat3(1.0f), c.second);
    r.EndPass();
    const Rgba got = PixelAt(target_->ReadImage(), 50, 50);
    EXPECT_EQ(got.r, c.expected.r) << c.name;
    EXPECT_EQ(got.b, c.expected.b) << c.name;
  }

  // A hundred shapes of one material at one order go out in a single draw call.
  Renderer& r = TheRenderer();
  r.ResetStats();
  r.BeginPass(PixelCamera(), target_.get(), kClear);
  for (int i = 0; i < 100; ++i) r.DrawMesh(square, glm::mat3(1.0f), {.material = &red});
  r.DrawMesh(square, glm::mat3(1.0f), {.material = &blue, .order = 1});
  r.EndPass();
  EXPECT_EQ(r.Stats().drawCalls, 2);
}

// Neighbours that differ only in their picture share a draw call, each still showing
// its own picture, until the batch runs out of texture slots; order is kept across them.
TEST_F(RendererTest, SpritesOfManyTexturesShareDrawCallsAndKeepTheirOrder) {
  constexpr int kTextures = 10;
  std::vector<std::unique_ptr<Texture>> textures;
  for (int i = 0; i < kTextures; ++i) {
    const std::uint8_t coverage[1] = {static_cast<std::uint8_t>(20 * i + 20)};
    textures.push_back(Texture::FromCoverage({1, 1}, coverage));
  }
  Renderer& r = TheRenderer();
  r.ResetStats();
  r.BeginPass(PixelCamera(), target_.get(), kClear);
  for (int i = 0; i < kTextures; ++i) {
    Sprite strip{.texture = textures[i].get(), .size = {10.0f, 100.0f}, .pivot = {0.0f, 0.0f}};
    r.DrawSprite(strip, glm::translate(glm::mat3(1.0f), glm::vec2(10.0f * i, 0.0f)),
                 {.feather = false});
  }
  r.EndPass();
  EXPECT_EQ(r.Stats().drawCalls, 2);  // seven coverage slots, then the last three
  const Image strips = target_->ReadImage();
  for (int i = 0; i < kTextures; ++i) {
    EXPECT_NEAR(PixelAt(strips, 10 * i + 5, 50).a, 20 * i + 20, 1) << i;
  }

  // A coloured picture shares the batch too, and the last one drawn is on top.
  const std::uint8_t red[4] = {255, 0, 0, 255};
  auto redPicture = Texture::FromPixels({1, 1}, red);
  const std::uint8_t full[1] = {255};
  auto white = Texture::FromCoverage({1, 1}, full);
  r.ResetStats();
  r.BeginPass(PixelCamera(), target_.get(), kClear);
  const Sprite whole{.size = {100.0f, 100.0f}, .pivot = {0.0f, 0.0f}};
  for (int order : {0, 1, 2}) {
    Sprite sprite = whole;
    sprite.texture = order == 1 ? white.get() : redPicture.get();
    r.DrawSprite(sprite, glm::mat3(1.0f), {.order = order, .feather = false});
  }
  r.EndPass();
  EXPECT_EQ(r.Stats().drawCalls, 1);
  EXPECT_EQ(PixelAt(target_->ReadImage(), 50, 50).g, 0);  // red over the white
}

TEST_F(RendererTest, BlendModesCombineWithWhatIsUnder) {
  Mesh square = Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  Material red;
  red.SetMainColor(kRed);
  struct Case {
    Blend blend;
    Rgba expected;
  };
  const Case cases[] = {
      {Blend::Alpha, {128, 0, 128, 255}},
      {Blend::Additive, {255, 0, 128, 255}},
      {Blend::Opaque, {0, 0, 255, 128}},  // replaced outright, alpha and all
  };
  for (const Case& c : cases) {
    Material over;
    over.SetMainColor({0, 0, 1, 0.5f});
    over.SetBlend(c.blend);
    Renderer& r = TheRenderer();
    r.BeginPass(PixelCamera(), target_.get(), kClear);
    r.DrawMesh(square, glm::mat3(1.0f), {.material = &red, .feather = false});
    r.DrawMesh(square, glm::mat3(1.0f), {.material = &over, .order = 1, .feather = false});
    r.EndPass();
    const Rgba got = PixelAt(target_->ReadImage(), 50, 50);
    EXPECT_NEAR(got.r, c.expected.r, 1) << static_cast<int>(c.blend);
    EXPECT_NEAR(got.b, c.expected.b, 1) << static_cast<int>(c.blend);
    EXPECT_NEAR(got.a, c.expected.a, 1) << static_cast<int>(c.blend);
  }
}

// Four coloured quarters: red top left, green top right, blue bottom left, white bottom right.
Image Quarters(int side) {
  Image image;
  image.size = {side, side};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const bool top = y < side / 2, left = x < side / 2;
      const Rgba c = top ? (left ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255})
                         : (left ? Rgba{0, 0, 255, 255} : Rgba{255, 255, 255, 255});
      image.rgba.insert(image.rgba.end(), {c.r, c.g, c.b, c.a});
    }
  }
  return image;
}

void ExpectQuarters(const Image& image, const char* what) {
  const int q = image.size.x / 4, h = 3 * image.size.x / 4;
  EXPECT_EQ(PixelAt(image, q, q).r, 255) << what;
  EXPECT_EQ(PixelAt(image, q, q).g, 0) << what;
  EXPECT_EQ(PixelAt(image, h, q).g, 255) << what;
  EXPECT_EQ(PixelAt(image, h, q).r, 0) << what;
  EXPECT_EQ(PixelAt(image, q, h).b, 255) << what;
  EXPECT_EQ(PixelAt(image, q, h).r, 0) << what;
  EXPECT_EQ(PixelAt(image, h, h).r, 255) << what;
  EXPECT_EQ(PixelAt(image, h, h).b, 255) << what;
}

TEST_F(RendererTest, PicturesRoundTripThroughSpritesRenderTexturesAndScaledCopies) {
  auto texture = Texture::FromImage(Quarters(8));
  ASSERT_TRUE(texture);
  Renderer& r = TheRenderer();
  r.BeginPass(PixelCamera(), target_.get(), kClear);
  Sprite sprite{.texture = texture.get(), .size = {100.0f, 100.0f}, .pivot = {0.0f, 0.0f}};
  r.DrawSprite(sprite, glm::mat3(1.0f), {.feather = false});
  r.EndPass();
  ExpectQuarters(target_->ReadImage(), "drawn");

  auto small = RenderTexture::Create({40, 40});
  CopyScaled(target_.get(), small.get(), {});
  ExpectQuarters(small->ReadImage(), "scaled copy");

  std::string error;
  const std::string path = ::testing::TempDir() + "quarters.png";
  ASSERT_TRUE(SavePng(path, small->ReadImage(), error)) << error;
  auto loaded = LoadImageFile(path, error);
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(loaded->size, glm::ivec2(40, 40));
  ExpectQuarters(*loaded, "saved");
}

TEST_F(RendererTest, CoverageTexturesDrawAsTintedAlpha) {
  // Two rows: the top one fully covered, the bottom one empty (a glyph page's layout).
  const std::vector<std::uint8_t> coverage = {255, 255, 0, 0};
  auto glyphs = Texture::FromCoverage({2, 2}, coverage);
  ASSERT_TRUE(glyphs);
  Material text;
  text.SetMainColor(kRed);
  Renderer& r = TheRenderer();
  r.BeginPass(PixelCamera(), target_.get(), kClear);
  Sprite page{.texture = glyphs.get(), .size = {100.0f, 100.0f}, .pivot = {0.0f, 0.0f}};
  r.DrawSprite(page, glm::mat3(1.0f), {.material = &text, .feather = false});
  r.EndPass();
  const Image image = target_->ReadImage();
  EXPECT_EQ(PixelAt(image, 50, 10).r, 255);
  EXPECT_EQ(PixelAt(image, 50, 10).a, 255);
  EXPECT_EQ(PixelAt(image, 50, 10).g, 0);
  EXPECT_EQ(PixelAt(image, 50, 90).a, 0);
}

TEST_F(RendererTest, GlyphPagesAndPicturesShareABatchAndPreparingDrawsNothing) {
  const std::vector<std::uint8_t> full = {255};
  auto page = Texture::FromCoverage({1, 1}, full);
  auto secondPage = Texture::FromCoverage({1, 1}, full);
  const std::uint8_t red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
  auto redPicture = Texture::FromPixels({1, 1}, red);
  auto bluePicture = Texture::FromPixels({1, 1}, blue);
  const std::vector<const Texture*> strips = {page.get(), redPicture.get(), secondPage.get(),
                                              redPicture.get(), nullptr};
  Renderer& r = TheRenderer();
  r.ResetStats();
  r.BeginPass(PixelCamera(), target_.get(), kClear);
  for (std::size_t i = 0; i < strips.size(); ++i) {
    Sprite strip{.texture = strips[i], .size = {10.0f, 100.0f}, .pivot = {0.0f, 0.0f}};
    r.DrawSprite(strip, glm::translate(glm::mat3(1.0f), glm::vec2(10.0f * i, 0.0f)),
                 {.feather = false});
  }
  r.EndPass();
  EXPECT_EQ(r.Stats().drawCalls, 1);
  const Image image = target_->ReadImage();
  const std::vector<Rgba> wanted = {{255, 255, 255, 255},
                                    {255, 0, 0, 255},
                                    {255, 255, 255, 255},
                                    {255, 0, 0, 255},
                                    {255, 255, 255, 255}};
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    const Rgba got = PixelAt(image, 10 * static_cast<int>(i) + 5, 50);
    EXPECT_EQ(got.r, wanted[i].r) << i;
    EXPECT_EQ(got.g, wanted[i].g) << i;
    EXPECT_EQ(got.b, wanted[i].b) << i;
    EXPECT_EQ(got.a, wanted[i].a) << i;
  }

  // A second coloured picture takes a batch of its own, so that the slots keep their
  // kinds.
  r.ResetStats();
  r.BeginPass(PixelCamera(), target_.get(), kClear);
  for (const Texture* texture : {redPicture.get(), bluePicture.get()}) {
    r.DrawSprite({.texture = texture, .size = {10.0f, 10.0f}}, glm::mat3(1.0f), {});
  }
  r.EndPass();
  EXPECT_EQ(r.Stats().drawCalls, 2);

  // Preparing shows nothing and counts no draw call, in the window's next pass.
  Material mask;
  mask.SetMask(MaskMode::Write);
  r.Prepare(nullptr, true);
  r.Prepare(&mask);
  const glm::ivec2 size = TheWindow().DrawableSize();
  OrthographicView camera = PixelCamera();
  camera.SetViewport(size);
  r.ResetStats();
  r.BeginPass(camera, nullptr, kBlue);
  r.EndPass();
  EXPECT_EQ(r.Stats().drawCalls, 0);
  const Image screen = r.ReadScreen(size);
  for (glm::ivec2 at : {glm::ivec2(0, 0), size / 2, size - 1}) {
    EXPECT_EQ(PixelAt(screen, at.x, at.y).b, 255);
    EXPECT_EQ(PixelAt(screen, at.x, at.y).r, 0);
  }
}

TEST_F(RendererTest, LayeredBackdropTintsEachLayer) {
  Image half;  // the left half opaque, the right half empty
  half.size = {4, 4};
  for (int i = 0; i < 16; ++i) {
    const std::uint8_t a = (i % 4) < 2 ? 255 : 0;
    half.rgba.insert(half.rgba.end(), {255, 255, 255, a});
  }
  auto art = Texture::FromImage(half);
  Material backdrop(Shader::Layered);
  backdrop.SetTexture("_MainTex1", art.get());
  backdrop.SetTexture("_MainTex2", art.get());
  backdrop.SetTextureOffset("_MainTex2", {-0.5f, 0.0f});  // moves the opaque half right
  backdrop.SetColor("_Color", {0, 0, 0, 1});
  backdrop.SetColor("_MidColor", kBlue);
  backdrop.SetColor("_FrontColor", kRed);
  Mesh square = Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  square.SetUvs(std::vector<glm::vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}});

  Renderer& r = TheRenderer();
  r.BeginPass(PixelCamera(), target_.get(), kClear);
  r.DrawMesh(square, glm::mat3(1.0f), {.material = &backdrop, .feather = false});
  r.EndPass();
  const Image image = target_->ReadImage();
  EXPECT_EQ(PixelAt(image, 20, 50).r, 255);  // front layer
  EXPECT_EQ(PixelAt(image, 80, 50).b, 255);  // mid layer, moved by its offset
  EXPECT_EQ(PixelAt(image, 80, 50).r, 0);
}

}  // namespace
}  // namespace engine::testing
