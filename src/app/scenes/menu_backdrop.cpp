#include "app/scenes/menu_backdrop.h"

#include <array>
#include <cstdint>
#include <vector>

#include "core/assets.h"
#include "engine/graphics/graphics_registry.h"
#include "engine/graphics/graphics_system.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "gameplay/level/level_common.h"
#include "ui/screens/menu_backdrop.h"
#include "ui/theming/world_themed_elements.h"

namespace app {

namespace {

// World units: the camera shows 20 high, and the plane outlasts 21:9 at any zoom.
constexpr glm::vec2 kPlaneSize{120, 60};
constexpr float kCellSize = 2.5f;
constexpr float kPlaneDepth = 40;  // in front of the level's backdrop, behind the rest
constexpr int kPlaneLayer = -9;    // the level's backdrop draws on -10
constexpr int kCellPixels = 64;
constexpr int kLinePixels = 3;
constexpr std::uint8_t kLineAlpha = 150;

std::shared_ptr<engine::Mesh> Plane(glm::vec2 uvRepeats) {
  auto mesh = std::make_shared<engine::Mesh>();
  glm::vec2 h = kPlaneSize / 2.0f;
  const std::array<glm::vec2, 4> corners = {{{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}};
  const std::array<glm::vec2, 4> uvs = {{{0, 0}, {uvRepeats.x, 0}, uvRepeats, {0, uvRepeats.y}}};
  const std::array<int, 6> triangles = {0, 1, 2, 0, 2, 3};
  mesh->SetVertices(std::span<const glm::vec2>(corners));
  mesh->SetUvs(uvs);
  mesh->SetTriangles(triangles);
  return mesh;
}

// One cell: clear, with a line along its left and its bottom edge, so that cells
// side by side draw the grid.
std::vector<std::uint8_t> CellPixels() {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kCellPixels * kCellPixels * 4), 0);
  for (int y = 0; y < kCellPixels; ++y) {
    for (int x = 0; x < kCellPixels; ++x) {
      bool line = x < kLinePixels || y >= kCellPixels - kLinePixels;
      std::size_t at = static_cast<std::size_t>((y * kCellPixels + x) * 4);
      rgba[at] = rgba[at + 1] = rgba[at + 2] = 255;
      rgba[at + 3] = line ? kLineAlpha : 0;
    }
  }
  return rgba;
}

}  // namespace

void MenuBackdropPicture::LateUpdate() {
  engine::MeshRenderer* renderer = picture.Get();
  if (!renderer) return;
  if (!cell_ && engine::Engine::Current().FindSystem<engine::GraphicsSystem>()) {
    std::vector<std::uint8_t> pixels = CellPixels();
    cell_ = engine::Texture::FromPixels({kCellPixels, kCellPixels}, pixels,
                                        engine::TextureWrap::Repeat);
    if (cell_) {
      renderer->SharedMaterial()->SetTexture("_MainTex1", cell_.get());
      PrepareDrawing();
    } else {
      engine::LogError("The menu grid has no picture");
    }
  }
  bool shown = LevelCommon::CurrentLevel() == nullptr;
  // Until it has its picture the lines would cover the plane in one colour.
  if (renderer->Enabled() != (shown && cell_)) renderer->SetEnabled(shown && cell_);
  for (engine::MeshRenderer* level : {levelPattern.Get(), levelGround.Get()}) {
    if (level && level->Enabled() != !shown) level->SetEnabled(!shown);
  }
}

void MenuBackdropPicture::PrepareDrawing() {
  engine::Renderer* renderer = engine::Graphics().renderer;
  if (!renderer) return;
  renderer->Prepare(nullptr, true);  // the widgets' batches
  for (engine::MeshRenderer* level : {levelPattern.Get(), levelGround.Get()}) {
    if (level && level->SharedMaterial()) renderer->Prepare(level->SharedMaterial().get());
  }
  if (Assets::IsInstantiated() && Assets::Instance().maskShader) {
    renderer->Prepare(Assets::Instance().maskShader.get());
  }
}

void BuildMenuBackdrop(engine::World& world) {
  engine::GameObject* camera = world.Find("GameCamera");
  if (!camera) {
    engine::LogError("The menu grid needs the game camera");
    return;
  }
  // Built whole before anything in it wakes, so each part finds its colour role.
  engine::Template blueprint{
      "BackgroundGrid", [](engine::GameObject& grid) {
        glm::vec2 cells = kPlaneSize / kCellSize;
        grid.GetTransform().SetLocalPosition(glm::vec3(0, 0, kPlaneDepth));
        // One opaque layer: the plane's flat colour with the lines over it. The lines
        // scroll sideways: their uvs run over one cell a unit across, stretched to the
        // cells of the plane, and "_Offset" moves them by whole cells.
        auto material = std::make_shared<engine::Material>(engine::Shader::Layered);
        material->SetBlend(engine::Blend::Opaque);
        material->SetColor("_MidColor", engine::kClear);  // no middle layer
        material->SetFloat("_Stretch", cells.x);
        grid.AddComponent<engine::MeshFilter>().SetSharedMesh(Plane({1, cells.y}));
        auto& renderer = grid.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(std::move(material));
        renderer.SetSortingLayer(kPlaneLayer);
        auto& themed = grid.AddComponent<LayeredRendererThemedElement>();
        themed.element = DTheme::ThemeElement::ui_grid;
        themed.frontElement = DTheme::ThemeElement::ui_panel;
        grid.AddComponent<BackgroundGrid>();
        grid.AddComponent<MenuBackdropPicture>().picture =
            engine::Handle<engine::MeshRenderer>(&renderer);
      }};
  auto* picture = world.Instantiate(blueprint, camera).GetComponent<MenuBackdropPicture>();
  if (!picture) return;
  auto levelRenderer = [camera](const char* name) {
    engine::GameObject* part = camera->Find(name);
    return engine::Handle<engine::MeshRenderer>(part ? part->GetComponent<engine::MeshRenderer>()
                                                     : nullptr);
  };
  picture->levelPattern = levelRenderer("Background");
  picture->levelGround = levelRenderer("World");
}

}  // namespace app
