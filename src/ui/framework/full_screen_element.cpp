/*
 * Does its work once on waking; without a rectangle the sizing is skipped, but the component is
 * still switched off.
 */
#include "ui/framework/full_screen_element.h"

#include "engine/scene/game_object.h"
#include "engine/widgets/rect_transform.h"

void FullScreenElement::Awake() {
  if (auto* rect = Object().GetComponent<engine::ui::RectTransform>()) {
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
  }
  SetEnabled(false);
}
