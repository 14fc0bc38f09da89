// The base of every component that draws: mesh, sprite, trail and particle
// renderers, and the widgets. Each camera asks the live ones on its layers to
// submit their triangles; the renderer sorts them by layer and order.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class OrthographicView;
class Renderer;

class Drawable : public Component {
 public:
  int SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int layer) { sortingLayer_ = layer; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Submits this frame's triangles for the view being drawn.
  virtual void Draw(Renderer& renderer, const OrthographicView& view) = 0;

 protected:
  // Subclasses that override these call them first.
  void OnEnable() override;
  void OnDisable() override;

 private:
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
};

}  // namespace engine
