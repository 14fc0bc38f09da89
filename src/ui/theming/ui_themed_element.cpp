/*
 * Finds the widget to colour once in GetGraphic, then paints it through ApplyRole, which both
 * RefreshTheme versions use after choosing a role. Until GetGraphic has found something, ApplyRole
 * does nothing.
 */
#include "ui/theming/ui_themed_element.h"

#include "engine/scene/game_object.h"
#include "engine/widgets/text.h"
#include "ui/theming/ui_button_themed_element.h"
#include "ui/widgets/ui_button.h"

bool UIThemedElement::GetGraphic() {
  // Returning here leaves the graphic handle unset, which matters because ApplyRole tries that
  // handle before the text.
  if (auto* text = Object().GetComponent<engine::ui::Text>()) {
    font = engine::Handle<engine::ui::Text>(text);
    return true;
  }
  graphic = engine::Handle<engine::ui::Graphic>(Object().GetComponent<engine::ui::Graphic>());
  return static_cast<bool>(graphic);
}

void UIThemedElement::ApplyRole(DTheme::ThemeElement role) {
  const glm::vec4& colour = DTheme::Current().GetColorForTheme(role);
  if (auto* target = graphic.Get()) {
    target->SetColor(colour);
  } else if (auto* text = font.Get()) {
    text->SetColor(colour);
  }
}

void UIThemedElement::RefreshTheme() { ApplyRole(element); }

void UIButtonThemedElement::RefreshTheme() {
  UIButton* owner = button.Get();
  // With no button assigned, the element counts as on.
  bool on = !owner || owner->interactable;
  ApplyRole(on ? element : disabledElement);
}
