// Tints what its object draws with a colour role of the current theme: a sprite,
// a trail (fading to clear at its tail) or a mesh's shared material. The ball's
// body and eyes, its trail, coins and the hint's finger take their colours so.
#pragma once

#include "content/themed_element.h"

namespace app {

class ThemedTint : public ThemedElement {
 public:
  explicit ThemedTint(DTheme::ThemeElement role) { element = role; }
  void RefreshTheme() override;

 protected:
  bool GetGraphic() override;
};

}  // namespace app
