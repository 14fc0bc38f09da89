#include "engine/graphics/svg_texture.h"

#include <string_view>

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
}

TEST_F(SvgTextureTest, BrokenArtGivesNoPictureAndALoadErrorNamesTheFile) {
  const std::string_view junk = "<svg";
  SvgTexture broken(std::vector<std::uint8_t>(junk.begin(), junk.end()), "junk");
  EXPECT_EQ(broken.At({16, 16}), nullptr);
  std::string error;
  EXPECT_FALSE(SvgTexture::Load("no/such/art.svg", error));
  EXPECT_NE(error.find("no/such/art.svg"), std::string::npos);
}

}  // namespace
}  // namespace engine::testing
