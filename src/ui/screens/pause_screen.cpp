/*
 * Shows or hides the overlay: the active flag and the input settings change at once either way,
 * while the look jumps with the alpha or follows the child tweens.
 */
#include "ui/screens/pause_screen.h"

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/widgets/canvas_group.h"
#include "ui/widgets/tweenable_element.h"

namespace {
const char* Word(bool value) { return value ? "True" : "False"; }
}  // namespace

void PauseScreen::ShowPauseScreen(bool visible, bool instant) {
  engine::LogInfo("SHOW PAUSE SCREEN {}{}", Word(visible), Word(instant));
  isActive_ = visible;
  if (rootCanvasGroup) {
    rootCanvasGroup->SetInteractable(visible);
    rootCanvasGroup->SetBlocksRaycasts(visible);
  }
  if (instant) {
    if (rootCanvasGroup) rootCanvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
    return;
  }
  // The overlay's own fade is one of these tweens.
  for (TweenableElement* tween : Object().GetComponentsInChildren<TweenableElement>()) {
    // The argument is inverted: showing passes false and hiding passes true.
    tween->BeginTween(!visible);
  }
}
