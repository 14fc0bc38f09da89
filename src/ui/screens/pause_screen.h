// The overlay over a paused run: resume, restart and back to the menu, with the
// GIF of the run so far. Shown at once or through the tweens of its contents.
#pragma once

#include "engine/scene/handle.h"
#include "ui/framework/full_screen_element.h"

namespace engine::ui {
class CanvasGroup;
}  // namespace engine::ui

class PauseScreen : public FullScreenElement {
 public:
  engine::Handle<engine::ui::CanvasGroup> rootCanvasGroup;

  void ShowPauseScreen(bool visible, bool instant);
  bool IsActive() const { return isActive_; }

 private:
  bool isActive_ = false;
};
