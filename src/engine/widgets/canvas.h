// The root of a tree of widgets: it fits the designed 1334 x 750 canvas to the screen
// (see canvas_scaling.h), gives the root rectangle its size, finds the widget under a
// screen point, and draws its widgets in sibling order, each later one over the ones
// before it. Hidden branches (inactive, or faded to alpha 0) are skipped by both.
#pragma once

#include <glm/vec2.hpp>

#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/vertex.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/canvas_scaling.h"
#include "engine/widgets/graphic.h"

namespace engine::ui {

class Canvas;

// The live canvases of the running engine, for the event system (in the store).
struct CanvasRegistry {
  std::vector<Canvas*> canvases;
};

class Canvas : public Drawable {
 public:
  Canvas() { RectTransform::NoteTreeChange(); }
  ~Canvas() override { RectTransform::NoteTreeChange(); }
  // The fit for the current screen size, brought up to date first.
  const CanvasScaling& Scaling();
  float ScaleFactor() { return Scaling().scale; }
  glm::vec2 Size() { return Scaling().size; }
  // Re-fits to the screen; the root rectangle changes size only when the fit does.
  void UpdateScaling();

  // A screen point (pixels from the top left, as touches arrive) in world units of the
  // canvas's space.
  glm::vec2 ScreenToWorld(glm::vec2 screen);
  glm::vec2 WorldToScreen(glm::vec2 world);

  // The camera that shows this canvas; its height is kept at the screen's height in
  // canvas units, so one unit is ScaleFactor() pixels.
  void SetCamera(Camera* camera) { camera_ = camera; }

  // The topmost graphic under the point that takes touches, or none.
  Graphic* Raycast(glm::vec2 screen);

  void Draw(Renderer& renderer, const OrthographicView& view) override;

  // Calls visit(graphic, groupState) for every live graphic, in drawing order.
  template <typename Visit>
  void ForEachGraphic(Visit&& visit) {
    Walk(Object(), GroupState{}, visit);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { RectTransform::NoteTreeChange(); }
  void LateUpdate() override { UpdateScaling(); }

 private:
  template <typename Visit>
  static void Walk(GameObject& object, GroupState state, Visit& visit) {
    if (object.Destroyed() || !object.ActiveSelf()) return;
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
      state.Apply(*group);
    }
    if (state.alpha <= 0) return;
    if (auto* rect = object.GetComponent<RectTransform>()) rect->Refresh();
    for (auto& component : object.Components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (graphic && graphic->IsActiveAndEnabled()) visit(*graphic, state);
    }
    for (auto& child : object.Children()) Walk(*child, state, visit);
  }
  void DrawGraphic(Renderer& renderer, Graphic& graphic, float alpha, int order);

  CanvasScaling scaling_;
  glm::ivec2 fittedScreen_{-1};
  Handle<Camera> camera_;
  std::vector<Vertex> scratchVertices_;
  std::vector<std::uint32_t> scratchIndices_;
};

}  // namespace engine::ui
