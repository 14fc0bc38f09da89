// The drawing components inside a running engine: cameras, mesh, sprite, trail and
// particle renderers, a UI camera over the world, render targets and post-render hooks.
#include <string_view>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_system.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/svg_texture.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/engine.h"
#include "offscreen_fixture.h"

namespace engine::testing {
namespace {

constexpr glm::ivec2 kScreen{320, 180};
constexpr Color kNight{0.0f, 0.0f, 0.25f, 1.0f};
constexpr int kUiLayer = 5;

constexpr std::string_view kDisc =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
    R"(<circle cx="32" cy="32" r="30" fill="#ffffff"/></svg>)";

std::shared_ptr<Mesh> UnitSquare() {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(std::vector<glm::vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  mesh->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3});
  return mesh;
}

std::shared_ptr<Material> Flat(const Color& color) {
  auto material = std::make_shared<Material>();
  material->SetMainColor(color);
  return material;
}

class SceneDrawingTest : public OffscreenTest {
 protected:
  SceneDrawingTest() : engine_(std::make_unique<HeadlessPlatform>(kScreen)) {
    graphics_ = &engine_.AddSystem<GraphicsSystem>(TheRenderer());
    GameObject& eye = World().CreateObject("Camera");
    camera_ = &eye.AddComponent<Camera>();
    camera_->SetOrthographicSize(5.0f);  // 10 units high, 32 pixels a unit
    camera_->SetBackground(kNight);
  }

  engine::World& World() { return engine_.GetWorld(); }
  Image Frame() {
    Image picture;
    graphics_->CaptureNextFrame([&](const Image& image) { picture = image; });
    engine_.RunFrame();
    return picture;
  }
  // A world position as a pixel of the frame.
  static Rgba At(const Image& image, const Camera& camera, glm::vec2 world) {
    const glm::vec3 p = camera.WorldToScreenPoint(glm::vec3(world, 0.0f));
    return PixelAt(image, static_cast<int>(p.x), static_cast<int>(p.y));
  }

  Engine engine_;
  GraphicsSystem* graphics_ = nullptr;
  Camera* camera_ = nullptr;
};

TEST_F(SceneDrawingTest, WorldAndUiCamerasDrawTheirLayersInFewCalls) {
  // A square under a mirrored parent: it must land left of the origin.
  GameObject& flipped = World().CreateObject("Flipped");
  flipped.GetTransform().SetLocalScale({-2.0f, 2.0f});
  GameObject& wall = World().CreateObject("Wall", &flipped);
  wall.GetTransform().SetLocalPosition(glm::vec2(1.0f, -0.5f));
  wall.AddComponent<MeshFilter>().SetSharedMesh(UnitSquare());
  wall.AddComponent<MeshRenderer>().SetSharedMaterial(Flat({1, 0, 0, 1}));

  GameObject& ball = World().CreateObject("Ball");
  ball.GetTransform().SetPosition(glm::vec2(3.0f, 0.0f));
  auto& sprite = ball.AddComponent<SpriteRenderer>();
  auto disc = std::make_shared<SvgTexture>(std::vector<std::uint8_t>(kDisc.begin(), kDisc.end()));
  sprite.SetArt(disc, {2.0f, 2.0f});
  sprite.SetColor({0, 1, 0, 1});

  // The UI pass: canvas units, drawn over the world, only its own layer.
  GameObject& canvas = World().CreateObject("Canvas");
  auto& ui = canvas.AddComponent<Camera>();
  ui.SetOrthographicSize(90.0f);  // one unit a pixel
  ui.SetBackground(std::nullopt);
  ui.SetDepth(1.0f);
  ui.SetCullingMask(1u << kUiLayer);
  camera_->SetCullingMask(~(1u << kUiLayer));
  GameObject& badge = World().CreateObject("Badge");
  badge.SetLayer(kUiLayer);
  badge.GetTransform().SetPosition(glm::vec2(-140.0f, 70.0f));
  badge.AddComponent<SpriteRenderer>().SetSprite({.size = {20.0f, 20.0f}});

  const Image image = Frame();
  const Rgba square = At(image, *camera_, {-3.0f, 0.0f});
  EXPECT_EQ(square.r, 255);
  EXPECT_EQ(square.b, 0);
  EXPECT_EQ(At(image, *camera_, {3.0f, 0.0f}).g, 255);  // the tinted art
  const Rgba sky = At(image, *camera_, {0.0f, 4.0f});
  EXPECT_EQ(sky.b, 64);
  const Rgba white = PixelAt(image, 20, 20);  // the badge near the top left
  EXPECT_EQ(white.r, 255);
  EXPECT_EQ(white.b, 255);
  // Art sized for the screen: two units of 18 pixels each, rasterised to fit.
  EXPECT_EQ(disc->Current()->Size(), glm::ivec2(36, 36));
  EXPECT_LE(TheRenderer().Stats().drawCalls, 4);
}

TEST_F(SceneDrawingTest, TrailFollowsItsObjectAndClearsOnANegativeTime) {
  GameObject& ball = World().CreateObject("Ball");
  auto& trail = ball.AddComponent<TrailRenderer>(
      TrailSettings{.time = 10.0f, .startWidth = 1.0f, .endWidth = 1.0f});
  trail.SetSharedMaterial(Flat({1, 1, 0, 1}));
  for (int frame = 0; frame <= 10; ++frame) {
    ball.GetTransform().SetPosition(glm::vec2(-4.0f + frame * 0.8f, 0.0f));
    engine_.RunFrame();
  }
  Image image = Frame();
  EXPECT_EQ(At(image, *camera_, {0.0f, 0.0f}).r, 255);  // the ribbon across the middle

  trail.SetTime(-1.0f);
  image = Frame();
  EXPECT_EQ(At(image, *camera_, {0.0f, 0.0f}).r, 0);
}

TEST_F(SceneDrawingTest, ParticlesEmitAtTheirObject) {
  GameObject& burst = World().CreateObject("Burst");
  burst.GetTransform().SetPosition(glm::vec2(-2.0f, 1.0f));
  auto& particles = burst.AddComponent<ParticleSystem>(
      ParticleSettings{.lifetime = {5, 5}, .speed = {0, 0}, .size = {1, 1}, .radius = 0});
  particles.SetStartColor({1, 0, 1, 1});
  particles.Emit(3);
  EXPECT_EQ(particles.ParticleCount(), 3);
  const Rgba p = At(Frame(), *camera_, {-2.0f, 1.0f});
  EXPECT_EQ(p.r, 255);
  EXPECT_EQ(p.b, 255);
}

TEST_F(SceneDrawingTest, CameraRendersOnceIntoATextureAndHooksSeeEachImage) {
  GameObject& wall = World().CreateObject("Wall");
  wall.GetTransform().SetLocalScale({20.0f, 20.0f});
  wall.GetTransform().SetPosition(glm::vec2(-10.0f, -10.0f));
  wall.AddComponent<MeshFilter>().SetSharedMesh(UnitSquare());
  wall.AddComponent<MeshRenderer>().SetSharedMaterial(Flat({1, 0, 0, 1}));

  // The recorder's way: copy what the main camera drew, scaled down.
  auto frame = RenderTexture::Create({80, 45});
  int images = 0;
  camera_->SetPostRender([&](Camera&) {
    ++images;
    CopyScaled(nullptr, frame.get(), kScreen);
  });
  engine_.RunFrame();
  EXPECT_EQ(images, 1);
  EXPECT_EQ(PixelAt(frame->ReadImage(), 40, 20).r, 255);

  // An overlay camera kept disabled draws only when asked, over what is there.
  GameObject& overlayEye = World().CreateObject("Overlay");
  auto& overlay = overlayEye.AddComponent<Camera>();
  overlay.SetEnabled(false);
  overlay.SetBackground(std::nullopt);
  overlay.SetTarget(frame.get());
  overlay.SetCullingMask(1u << kUiLayer);
  GameObject& score = World().CreateObject("Score");
  score.SetLayer(kUiLayer);
  score.AddComponent<SpriteRenderer>().SetSprite({.size = {2.0f, 2.0f}});
  camera_->SetCullingMask(~(1u << kUiLayer));
  engine_.RunFrame();  // the disabled overlay does not draw by itself
  EXPECT_EQ(PixelAt(frame->ReadImage(), 40, 22).g, 0);
  overlay.Render();
  EXPECT_EQ(PixelAt(frame->ReadImage(), 40, 22).g, 255);
  EXPECT_EQ(PixelAt(frame->ReadImage(), 5, 5).r, 255);  // the copy is still under it
}

TEST_F(SceneDrawingTest, ScreenPointsMapToTheWorldAroundTheCamera) {
  camera_->Object().GetTransform().SetPosition(glm::vec2(10.0f, 2.0f));
  const glm::vec3 centre = camera_->ScreenToWorldPoint({160.0f, 90.0f, 0.0f});
  EXPECT_NEAR(centre.x, 10.0f, 1e-4f);
  EXPECT_NEAR(centre.y, 2.0f, 1e-4f);
  const glm::vec3 topLeft = camera_->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
  EXPECT_NEAR(topLeft.x, 10.0f - 5.0f * 320.0f / 180.0f, 1e-4f);
  EXPECT_NEAR(topLeft.y, 7.0f, 1e-4f);
  EXPECT_EQ(Camera::Main(), camera_);
}

}  // namespace
}  // namespace engine::testing
