/*
 * GetGraphic must succeed before RefreshTheme may colour what it found, and a failed component is
 * removed, not its object.
 */
#include "content/themed_element.h"

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

void ThemedElement::Awake() {
  if (GetGraphic()) {
    RefreshTheme();
    return;
  }
  engine::LogError("Graphic could not be found for ThemedElement: {}", Object().Name());
  SetEnabled(false);
  GetWorld().Destroy(*this);
}
