// The base of every widget that draws: images, text. It keeps a colour, says whether
// touches stop on it, and builds its triangles in its own rectangle only when
// something about it changed (its size, colour or content); the canvas draws them.
#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/ui_mesh.h"

namespace engine::ui {

class Graphic : public Component {
 public:
  glm::vec4 Color() const { return colour_; }
  void SetColor(glm::vec4 colour);
  // Whether a touch stops on this graphic (and goes to its object's handlers).
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  RectTransform& GetRectTransform() const;
  // A point in this widget's own space is on it.
  virtual bool HitTest(glm::vec2 local) const { return GetRectTransform().Rect().Contains(local); }

  // Asks for the triangles to be built again before they are next drawn.
  void SetVerticesDirty() { dirty_ = true; }
  // The triangles, rebuilt first when something changed.
  const UIMesh& Mesh();
  // How many times the triangles were built: layout work that a frame caused.
  int BuildCount() const { return builds_; }

 protected:
  void Awake() override;
  // Fills `mesh` (empty on entry) for the rectangle `rect` in the widget's own space.
  virtual void BuildMesh(UIMesh& mesh, const UIRect& rect) = 0;
  // Subclasses whose content depends on something outside them (the font's atlas,
  // the canvas's pixel density) say so here; checked each time the mesh is asked for.
  virtual bool ContentChanged() { return false; }

 private:
  glm::vec4 colour_{1};
  bool raycastTarget_ = true;
  bool dirty_ = true;
  UIRect builtFor_;
  UIMesh mesh_;
  int builds_ = 0;
  mutable Handle<RectTransform> rect_;  // found once: every draw asks for it
};

}  // namespace engine::ui
