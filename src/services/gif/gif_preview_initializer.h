// Places a new preview panel from its template inside its own rectangle and gives the
// panel the screen's aspect ratio; a frame round the rectangle then hugs the clip.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/hook.h"
#include "engine/widgets/rect_transform.h"

class GifPreviewInitializer final : public engine::Component {
 public:
  // Set by the scene: builds the preview panel (a GifPreview) under the given parent.
  engine::Hook<engine::GameObject*(engine::GameObject& parent)> preview{
      "GifPreviewInitializer.preview"};
  // Set by the scene: readies the panel's position tween for its rectangle (the tweens
  // live in the interface layer).
  engine::Hook<void(engine::GameObject& panel)> initialisePositionTween{
      "GifPreviewInitializer.initialisePositionTween"};
  float previewOffsetY = 0;
  // Set by the scene: the panel framing this rectangle, shrunk by what the clip leaves
  // over, so that its rim is as wide on every side at any screen shape.
  engine::Handle<engine::ui::RectTransform> frame;

  engine::ui::RectTransform* PreviewRect() const { return previewRect_.Get(); }
  // Both calls above, for the check that the scene binds them.
  std::vector<engine::HookState> Calls() const {
    return {preview.State(), initialisePositionTween.State()};
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Handle<engine::ui::RectTransform> previewRect_;
};
