/*
 * Samples the unlock points once per enable and switches both images and the tween together, so
 * points won or spent meanwhile show only at the next enable.
 */
#include "ui/screens/customise_alert.h"

#include "core/game_settings.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/image.h"
#include "ui/widgets/tweenable_element.h"

void CustomiseAlert::Awake() {
  image = engine::Handle<engine::ui::Image>(Object().GetComponent<engine::ui::Image>());
  const auto& children = Object().Children();
  // With no children the icon handle stays empty and OnEnable skips it.
  if (!children.empty()) {
    icon = engine::Handle<engine::ui::Image>(children.front()->GetComponent<engine::ui::Image>());
  }
  tween = engine::Handle<TweenableElement>(Object().GetComponent<TweenableElement>());
}

void CustomiseAlert::OnEnable() {
  bool waiting = GameSettings::UnlockPoints() > 0;
  if (auto* live = image.Get()) live->SetEnabled(waiting);
  if (auto* live = icon.Get()) live->SetEnabled(waiting);
  if (auto* live = tween.Get()) live->SetEnabled(waiting);
}
