// The overlay over a paused run: resume, restart and back to the menu, with the
// GIF of the run so far. Shown at once or through the tweens of its contents.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine::ui {
class CanvasGroup;
}  // namespace engine::ui

// It covers the whole game screen; the layout stretches it over its parent.
class PauseScreen : public engine::Component {
 public:
  engine::Handle<engine::ui::CanvasGroup> rootCanvasGroup;

  void ShowPauseScreen(bool visible, bool instant);
  bool IsActive() const { return isActive_; }

 private:
  bool isActive_ = false;
};
