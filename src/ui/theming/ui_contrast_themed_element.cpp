/*
 * Picks between two roles by exact colour equality, so a merely similar colour keeps the first.
 */
#include "ui/theming/ui_contrast_themed_element.h"

void UIContrastThemedElement::RefreshTheme() {
  const DTheme& theme = DTheme::Current();
  bool vanishes = theme.GetColorForTheme(element) == theme.GetColorForTheme(surfaceElement);
  ApplyRole(vanishes ? fallbackElement : element);
}
