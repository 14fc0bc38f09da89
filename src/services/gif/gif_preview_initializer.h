// Places a new preview panel from its template inside its own rectangle and gives the
// panel the screen's aspect ratio; a frame round the rectangle then hugs the clip.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/widgets/rect_transform.h"

class GifPreviewInitializer final : public engine::Component {
 public:
  // Set by the scene: builds the preview panel (a GifPreview) under the given parent.
  std::function<engine::GameObject&(engine::GameObject& parent)> preview;
  // Set by the scene: readies the panel's position tween for its rectangle (the tweens
  // live in the interface layer).
  std::function<void(engine::GameObject& panel)> initialisePositionTween;
  float previewOffsetY = 0;
  // Set by the scene: the panel framing this rectangle, shrunk by what the clip leaves
  // over, so that its rim is as wide on every side at any screen shape.
  engine::Handle<engine::ui::RectTransform> frame;

  engine::ui::RectTransform* PreviewRect() const { return previewRect_.Get(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Handle<engine::ui::RectTransform> previewRect_;
};
