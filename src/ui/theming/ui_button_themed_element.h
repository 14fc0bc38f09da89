// A button's colour: its own role while the button is on, another while it is off,
// so a locked tile or a spent timer reads as switched off in every theme.
#pragma once

#include "engine/scene/handle.h"
#include "ui/theming/ui_themed_element.h"

class UIButton;

class UIButtonThemedElement : public UIThemedElement {
 public:
  DTheme::ThemeElement disabledElement = DTheme::ThemeElement::ui_panel2;
  engine::Handle<UIButton> button;

  void RefreshTheme() override;
};
