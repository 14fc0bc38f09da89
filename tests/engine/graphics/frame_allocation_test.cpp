// A frame of plain flight must not touch the heap once the renderer has warmed up.
// This binary's operator new counts its calls so the test can tell.
// The replacement pairs malloc with free itself, which the compiler can't see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_system.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/engine.h"
#include "offscreen_fixture.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// The address checker brings its own allocator; counting is left to the plain build.
#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace engine::testing {
namespace {

using FrameAllocationTest = OffscreenTest;

TEST_F(FrameAllocationTest, DrawingAWarmSceneAllocatesNothing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "allocations are counted in the plain build";
#endif
  Engine engine(std::make_unique<HeadlessPlatform>(glm::ivec2(320, 180)));
  engine.AddSystem<GraphicsSystem>(TheRenderer());
  World& world = engine.GetWorld();
  world.CreateObject("Camera").AddComponent<Camera>();

  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(std::vector<glm::vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  mesh->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3});
  auto material = std::make_shared<Material>();
  for (int i = 0; i < 20; ++i) {
    GameObject& wall = world.CreateObject("Wall");
    wall.GetTransform().SetPosition(glm::vec2(-4.0f + 0.4f * i, -2.0f));
    wall.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    wall.AddComponent<MeshRenderer>().SetSharedMaterial(material);
  }
  GameObject& ball = world.CreateObject("Ball");
  ball.AddComponent<SpriteRenderer>().SetSprite({.size = {1, 1}});
  ball.AddComponent<TrailRenderer>();
  auto& sparks = ball.AddComponent<ParticleSystem>(
      ParticleSettings{.looping = true, .rateOverTime = 30.0f, .maxParticles = 100}, true);

  auto fly = [&](int frame) {
    ball.GetTransform().SetPosition(glm::vec2(0.05f * frame, 0.02f * frame));
    engine.RunFrame();
    engine.GetPlatform().WaitForNextFrame(1.0 / 60.0);
  };
  for (int frame = 0; frame < 120; ++frame) fly(frame);  // warm up every buffer
  const long before = gAllocations.load();
  for (int frame = 120; frame < 180; ++frame) fly(frame);
  EXPECT_EQ(gAllocations.load() - before, 0);
  EXPECT_GT(sparks.ParticleCount(), 0);
}

}  // namespace
}  // namespace engine::testing
