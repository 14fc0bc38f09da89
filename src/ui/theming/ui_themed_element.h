// Colours a widget from the current theme: a text through its text colour, anything
// else that draws on the canvas through its colour. A text wins when an object holds
// both, so a label on a panel colours only the label.
#pragma once

#include "content/themed_element.h"
#include "engine/scene/handle.h"

namespace engine::ui {
class Graphic;
class Text;
}  // namespace engine::ui

class UIThemedElement : public ThemedElement {
 public:
  void RefreshTheme() override;

 protected:
  bool GetGraphic() override;
  // Colours what was found with the current theme's colour of `role`.
  void ApplyRole(DTheme::ThemeElement role);

  engine::Handle<engine::ui::Graphic> graphic;
  engine::Handle<engine::ui::Text> font;
};
