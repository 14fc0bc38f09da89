// The level backdrop: its two layers drift at their own rates with the camera, its
// art is asked for by resource path, and one without a material goes.
#include <gtest/gtest.h>

#include "app/templates/prop_templates.h"
#include "content/sheet_backgrounds.h"
#include "core/data.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "gameplay/ball/play_fixture.h"
#include "gameplay/camera/background.h"

namespace {

struct BackgroundFixture : play_test::PlayFixture {
  // Members are initialised in the order they are declared, so the camera has to stay above the
  // backdrop that is looked up among its children.
  engine::GameObject& cameraObject = world.Instantiate(app::GameCameraTemplate());
  Background& background = *cameraObject.GetComponentInChildren<Background>();
};

TEST_F(BackgroundFixture, LayersDriftAtTheirParallaxRates) {
  cameraObject.GetTransform().SetPosition(glm::vec3(100, 50, -10));
  background.GetTransform().SetLocalPosition(glm::vec3(0, 0, 60));
  // The backdrop takes up the moved camera when a frame is stepped, so the offsets are read only
  // after this. The second layer moves at half the rate of the first: 0.45 against 0.9 across, and
  // 0.05 against 0.1 up.
  Frames(1);
  engine::Material& material = *background.GetMaterial();
  glm::vec2 top = material.GetTextureOffset("_MainTex1");
  glm::vec2 mid = material.GetTextureOffset("_MainTex2");
  EXPECT_NEAR(top.x, 0.9f, 1e-5f);
  EXPECT_NEAR(top.y, 0.1f, 1e-5f);
  EXPECT_NEAR(mid.x, 0.45f, 1e-5f);
  EXPECT_NEAR(mid.y, 0.05f, 1e-5f);
}

TEST_F(BackgroundFixture, TintsFromTwoRolesWithTheirBlendBetween) {
  glm::vec4 fog = DTheme::Current().GetColorForTheme(DTheme::ThemeElement::g_fog);
  glm::vec4 fog2 = DTheme::Current().GetColorForTheme(DTheme::ThemeElement::g_fog2);
  engine::Material& material = *background.GetMaterial();
  EXPECT_EQ(material.GetColor("_Color"), fog);
  EXPECT_EQ(material.GetColor("_FrontColor"), fog2);
  // The blend is halfway in each channel: 0.2 and 0.6 give 0.4. The comparison is exact, so the
  // sum is written out here and not rounded. No frame is stepped, as the tints are there from the
  // start.
  EXPECT_EQ(material.GetColor("_MidColor"), fog + (fog2 - fog) * 0.5f);
}

TEST_F(BackgroundFixture, BackgroundIsLoadedByItsResourcePath) {
  std::vector<std::string> asked;
  Background::SetTextureLoader([&asked](const std::string& path) -> const engine::Texture* {
    // Each request is added to the list, so a second load of the same art would fail the
    // comparison as well as a wrong path.
    asked.push_back(path);
    return nullptr;  // nothing is drawn here, so there are no textures
  });
  background.SetBackgroundTexture(Data::Backgrounds().BG_Polka());
  EXPECT_EQ(asked, std::vector<std::string>{"Textures/BG/BG_Polka"});
}

TEST_F(BackgroundFixture, BackdropWithoutAMaterialRemovesItself) {
  engine::GameObject& bare = world.CreateObject("bare");
  bare.AddComponent<engine::MeshRenderer>();
  // The backdrop is gone by the next line without a frame being stepped, so the reference that
  // AddComponent returns must not be used here.
  bare.AddComponent<Background>();
  EXPECT_EQ(bare.GetComponent<Background>(), nullptr);
}

}  // namespace
