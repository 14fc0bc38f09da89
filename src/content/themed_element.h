// The base of every component that takes its colour from the current theme: it
// names a colour role, finds what it colours when it wakes, and recolours it when
// the theme changes. It sits here, beside the themes, because gameplay props and
// the screens both derive from it.
#pragma once

#include "content/d_theme.h"
#include "engine/scene/component.h"

class ThemedElement : public engine::Component {
 public:
  // The colour role, set per component when its object is built.
  DTheme::ThemeElement element = DTheme::ThemeElement::ui_panelText;

  // Colours what `GetGraphic` found from the current theme's colour of `element`.
  virtual void RefreshTheme() = 0;

 protected:
  // Colours itself at once; one that finds nothing to colour logs it and goes.
  void Awake() override;
  // Finds what to colour; false when there is nothing.
  virtual bool GetGraphic() = 0;
};
