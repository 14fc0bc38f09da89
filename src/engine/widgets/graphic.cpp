/*
 * Keeps one cached mesh per widget, rebuilt on request when the dirty flag, the subclass's own
 * check or the rectangle's corners say it is stale.
 */
#include "engine/widgets/graphic.h"

#include "engine/graphics/color.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/outline.h"

namespace engine::ui {

void Graphic::Awake() {
  if (!Object().GetComponent<RectTransform>()) Object().AddComponent<RectTransform>();
}

void Graphic::SetColor(glm::vec4 colour) {
  if (colour == colour_) return;
  colour_ = colour;
  dirty_ = true;
}

RectTransform& Graphic::GetRectTransform() const {
  if (RectTransform* found = rect_.Get()) return *found;
  auto* rect = Object().GetComponent<RectTransform>();
  if (!rect) rect = &Object().AddComponent<RectTransform>();
  rect_ = rect;
  return *rect;
}

const UIMesh& Graphic::Mesh() {
  UIRect rect = GetRectTransform().Rect();
  bool resized = rect.min != builtFor_.min || rect.max != builtFor_.max;
  // Standing first, ContentChanged runs on each call, even when dirty_ is already set.
  if (ContentChanged() || dirty_ || resized) {
    mesh_.Clear();
    BuildMesh(mesh_, rect);
    // The outline copies finished triangles, so it must follow BuildMesh.
    if (auto* outline = Object().GetComponent<Outline>(); outline && outline->Enabled()) {
      outline->Surround(mesh_);
    }
    builtFor_ = rect;
    dirty_ = false;
    ++builds_;
  }
  return mesh_;
}

}  // namespace engine::ui
