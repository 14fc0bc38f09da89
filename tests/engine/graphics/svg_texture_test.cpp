#include "engine/graphics/svg_texture.h"

#include <string_view>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/orthographic_view.h"
#include "engine/graphics/render_texture.h"

#include "offscreen_fixture.h"

namespace engine::testing {
namespace {

constexpr std::string_view kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
    R"(<rect x="0" y="0" width="10" height="10" fill="#ffffff"/></svg>)";

using SvgTextureTest = OffscreenTest;

TEST_F(SvgTextureTest, RasterisesAtTheShownSizeAndAgainOnlyAfterABigChange) {
  SvgTexture art(std::vector<std::uint8_t>(kSquare.begin(), kSquare.end()), "square");
  const Texture* first = art.At({100, 100});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Size(), glm::ivec2(100, 100));
  EXPECT_EQ(art.At({110, 110}), first);  // a small change keeps the picture
  EXPECT_EQ(art.At({90, 90}), first);
  const Texture* sharper = art.At({200, 200});  // the window grew: draw it anew
  ASSERT_TRUE(sharper);
  EXPECT_EQ(sharper->Size(), glm::ivec2(200, 200));
  EXPECT_EQ(sharper->Name(), "square");
  // Shown at both sizes at once (three glows at different widths share one art):
  // each size keeps its picture, so nothing is drawn anew frame after frame.
  EXPECT_EQ(art.At({100, 100}), first);
  EXPECT_EQ(art.At({200, 200}), sharper);
  // Edge-on (a spinning coin) it is still drawn from a picture of some width.
  const Texture* edgeOn = art.At({1, 100});
  ASSERT_TRUE(edgeOn);
  EXPECT_EQ(edgeOn->Size().x, SvgTexture::kSmallestSide);
}

// A side of a power of two would make the software rasteriser build its shader anew
// for that kind of texture, in the middle of play: such a picture comes a pixel wider.
TEST_F(SvgTextureTest, PicturesKeepOffPowersOfTwo) {
  SvgTexture art(std::vector<std::uint8_t>(kSquare.begin(), kSquare.end()), "square");
  for (int side : {16, 32, 64, 256}) {
    const Texture* picture = art.At({side, side});
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), glm::ivec2(side + 1)) << side;
  }
}

// A glow stretched tall: the picture keeps the art's own shape, shorter than asked,
// and must still serve the next frame's same request rather than be made again.
TEST_F(SvgTextureTest, ArtShownInAnotherShapeThanItsOwnIsMadeOnce) {
  SvgTexture art(std::vector<std::uint8_t>(kSquare.begin(), kSquare.end()), "square");
  const Texture* tall = art.At({20, 400});
  ASSERT_TRUE(tall);
  EXPECT_EQ(art.At({20, 400}), tall);
  EXPECT_EQ(art.At({21, 410}), tall);
}

TEST_F(SvgTextureTest, BrokenArtGivesNoPictureAndALoadErrorNamesTheFile) {
  const std::string_view junk = "<svg";
  SvgTexture broken(std::vector<std::uint8_t>(junk.begin(), junk.end()), "junk");
  EXPECT_EQ(broken.At({16, 16}), nullptr);
  std::string error;
  EXPECT_FALSE(SvgTexture::Load("no/such/art.svg", error));
  EXPECT_NE(error.find("no/such/art.svg"), std::string::npos);
}

// Two sprites of one art at different sizes in one pass: the second size must not
// take away the picture the first was queued with (under ASan a freed texture here
// is a use-after-free when the pass is drawn).
TEST_F(SvgTextureTest, TwoSizesOfOneArtInOnePassBothDraw) {
  SvgTexture art(std::vector<std::uint8_t>(kSquare.begin(), kSquare.end()), "square");
  OrthographicView camera;
  camera.SetViewport({100, 100});
  camera.SetOrthographicSize(50.0f);
  camera.SetPosition({50.0f, 50.0f});
  auto target = RenderTexture::Create({100, 100});
  Renderer& r = TheRenderer();
  r.BeginPass(camera, target.get(), kClear);
  const glm::mat3 left{1, 0, 0, 0, 1, 0, 25, 50, 1};
  const glm::mat3 right{1, 0, 0, 0, 1, 0, 75, 50, 1};
  r.DrawSprite({.texture = art.At({20, 20}), .size = glm::vec2(20.0f)}, left, {.feather = false});
  r.DrawSprite({.texture = art.At({40, 40}), .size = glm::vec2(40.0f)}, right, {.feather = false});
  r.EndPass();
  const Image image = target->ReadImage();
  EXPECT_EQ(PixelAt(image, 25, 50).a, 255);
  EXPECT_EQ(PixelAt(image, 75, 50).a, 255);
  EXPECT_EQ(PixelAt(image, 50, 50).a, 0);
}

// A backdrop tile: the left half painted, the right half empty.
constexpr std::string_view kLeftHalf =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
    R"(<rect x="0" y="0" width="5" height="10" fill="#ffffff"/></svg>)";

// Draws the art across a 100-pixel square whose uvs run 0..2 across, so the tile
// is asked for twice; returns the alpha along the middle row.
std::vector<int> AlphaAcrossTwoTiles(Renderer& r, SvgTexture& art) {
  Material material;
  material.SetMainTexture(art.At({20, 20}));
  Mesh square;
  square.SetVertices(std::vector<glm::vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  square.SetUvs(std::vector<glm::vec2>{{0, 0}, {2, 0}, {2, 1}, {0, 1}});
  square.SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3});
  OrthographicView camera;
  camera.SetViewport({100, 100});
  camera.SetOrthographicSize(50.0f);
  camera.SetPosition({50.0f, 50.0f});
  auto target = RenderTexture::Create({100, 100});
  r.BeginPass(camera, target.get(), kClear);
  r.DrawMesh(square, glm::mat3(1.0f), {.material = &material, .feather = false});
  r.EndPass();
  const Image image = target->ReadImage();
  std::vector<int> alpha;
  for (int x = 0; x < 100; ++x) alpha.push_back(PixelAt(image, x, 50).a);
  return alpha;
}

TEST_F(SvgTextureTest, RepeatingArtTilesAcrossUvsPastOneAndClampedArtDoesNot) {
  SvgTexture tile(std::vector<std::uint8_t>(kLeftHalf.begin(), kLeftHalf.end()), "tile");
  tile.SetWrap(TextureWrap::Repeat);
  const std::vector<int> repeated = AlphaAcrossTwoTiles(TheRenderer(), tile);
  // Each tile spans 50 pixels: painted, empty, painted again, empty again.
  for (int x : {5, 20, 55, 70}) EXPECT_EQ(repeated[x], 255) << x;
  for (int x : {30, 45, 80, 95}) EXPECT_EQ(repeated[x], 0) << x;
  // Where the second tile meets the first, the paint runs on with no seam.
  EXPECT_EQ(repeated[47], 0);
  EXPECT_EQ(repeated[53], 255);

  SvgTexture clamped(std::vector<std::uint8_t>(kLeftHalf.begin(), kLeftHalf.end()), "clamped");
  const std::vector<int> once = AlphaAcrossTwoTiles(TheRenderer(), clamped);
  EXPECT_EQ(once[20], 255);
  EXPECT_EQ(once[70], 0);  // past the edge the empty right column is stretched out
}

}  // namespace
}  // namespace engine::testing
