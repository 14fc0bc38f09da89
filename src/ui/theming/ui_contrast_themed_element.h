// A picture that stands on a surface of another role: it takes its own role, unless a
// theme gives that role the surface's colour, where it takes a second role instead, so
// it never vanishes into what it stands on.
#pragma once

#include "ui/theming/ui_themed_element.h"

class UIContrastThemedElement : public UIThemedElement {
 public:
  DTheme::ThemeElement surfaceElement = DTheme::ThemeElement::ui_panel;
  DTheme::ThemeElement fallbackElement = DTheme::ThemeElement::g_pickup;

  void RefreshTheme() override;
};
