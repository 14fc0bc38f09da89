/*
 * Fits the canvas to the screen, converts points between the two, and draws or hit-tests the
 * graphics below it. Both use the same walk in drawing order, so what is drawn last is also what a
 * touch finds first. The fit is renewed on demand by whichever method needs it, and the live
 * canvases are listed in a shared registry that OnEnable and OnDisable keep.
 */
#include "engine/widgets/canvas.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/color.h"
#include "engine/graphics/graphics_registry.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/service_store.h"
#include "engine/widgets/ui_text_store.h"

namespace engine::ui {

namespace {
// Orders within the canvas's sorting order: room for this many graphics.
constexpr int kGraphicsPerSortingOrder = 1 << 16;
}  // namespace

void Canvas::Awake() {
  Drawable::Awake();
  if (!Object().GetComponent<RectTransform>()) Object().AddComponent<RectTransform>();
  UpdateScaling();
}

void Canvas::OnEnable() {
  Drawable::OnEnable();
  Services().Get<CanvasRegistry>().canvases.push_back(this);
}

void Canvas::OnDisable() {
  Drawable::OnDisable();
  // The registry holds plain pointers, so a canvas has to leave it before its memory goes.
  std::erase(Services().Get<CanvasRegistry>().canvases, this);
}

void Canvas::UpdateScaling() {
  glm::ivec2 screen = Graphics().screenSize;
  // fittedScreen_ starts at -1, so the first call does the fit.
  if (screen != fittedScreen_) {
    fittedScreen_ = screen;
    scaling_ = FitCanvas(screen);
    auto* root = Object().GetComponent<RectTransform>();
    if (root) {
      root->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
      root->SetAnchoredPosition(glm::vec2(0));
      root->SetSizeDelta(scaling_.size);
    }
  }
  // Outside the size check, so that a camera set later is sized too. The orthographic size is half
  // the height: 1500 pixels at scale 2 are 750 units, giving 375.
  if (Camera* camera = camera_.Get()) {
    camera->SetOrthographicSize(static_cast<float>(screen.y) / scaling_.scale * 0.5f);
  }
}

const CanvasScaling& Canvas::Scaling() {
  UpdateScaling();
  return scaling_;
}

glm::vec2 Canvas::ScreenToWorld(glm::vec2 screen) {
  const CanvasScaling& scaling = Scaling();
  // On a 1334 x 750 screen at scale 1 the centre is (667, 375), so the pixel (667, 0) becomes (0,
  // 375), the middle of the top edge.
  glm::vec2 centre = scaling.viewportMin + scaling.viewportSize * 0.5f;
  // Screen rows run downward, canvas units upward.
  glm::vec2 units(screen.x - centre.x, centre.y - screen.y);
  return Object().GetTransform().TransformPoint(units / scaling.scale);
}

glm::vec2 Canvas::WorldToScreen(glm::vec2 world) {
  const CanvasScaling& scaling = Scaling();
  glm::vec2 centre = scaling.viewportMin + scaling.viewportSize * 0.5f;
  glm::vec2 units = Object().GetTransform().InverseTransformPoint(world) * scaling.scale;
  return {centre.x + units.x, centre.y - units.y};
}

Graphic* Canvas::Raycast(glm::vec2 screen) {
  glm::vec2 world = ScreenToWorld(screen);
  Graphic* top = nullptr;
  ForEachGraphic([&](Graphic& graphic, const GroupState& state) {
    if (!graphic.RaycastTarget() || !state.Hittable()) return;
    glm::vec2 local = graphic.Object().GetTransform().InverseTransformPoint(world);
    // No early exit: later graphics lie on top, so the last hit wins.
    if (graphic.HitTest(local)) top = &graphic;
  });
  return top;
}

void Canvas::Draw(Renderer& renderer, const OrthographicView& /*view*/) {
  UpdateScaling();
  // Sorting order 2 starts at 131072. Each visited graphic uses up one number, even if it draws
  // nothing; past 65536 graphics the numbers would run into the next sorting order.
  int order = SortingOrder() * kGraphicsPerSortingOrder;
  ForEachGraphic([&](Graphic& graphic, const GroupState& state) {
    DrawGraphic(renderer, graphic, state.alpha, order++);
  });
}

void Canvas::DrawGraphic(Renderer& renderer, Graphic& graphic, float alpha, int order) {
  graphic.GetRectTransform().Refresh();
  const UIMesh& mesh = graphic.Mesh();
  if (mesh.indices.empty()) return;
  const glm::mat3& toWorld = graphic.Object().GetTransform().LocalToWorld();
  // The buffer is reused between graphics to save allocating; the mesh itself keeps its local
  // positions and unfaded colours.
  scratchVertices_.clear();
  bool seen = false;
  for (const Vertex& vertex : mesh.vertices) {
    Vertex placed = vertex;
    placed.position = glm::vec2(toWorld * glm::vec3(vertex.position, 1.0f));
    if (alpha < 1) placed.color = ScalePackedAlpha(vertex.color, alpha);
    seen = seen || PackedAlpha(placed.color) > 0;
    scratchVertices_.push_back(placed);
  }
  // A clear graphic (a scroll view's touch area) only takes touches: blending it would
  // cost every pixel it covers and change none.
  if (!seen) return;
  UITextStore& text = Services().Get<UITextStore>();
  DrawSettings settings{.layer = SortingLayer(), .order = order, .feather = false};
  for (const UIMeshSection& section : mesh.sections) {
    const Texture* texture =
        section.glyphPage >= 0 ? text.PageTexture(section.glyphPage) : section.texture;
    std::span<const std::uint32_t> indices(mesh.indices.data() + section.firstIndex,
                                           section.indexCount);
    renderer.DrawTriangles(scratchVertices_, indices, settings, texture);
  }
}

}  // namespace engine::ui
