// Colours the materials that the level's walls and obstacles share, from the current
// theme: the inside of obstacles and the world outside the corridor, the deadly,
// bouncy and smashable walls. The level makes one from the asset registry.
#pragma once

#include <memory>

#include "content/themed_element.h"

namespace engine {
class Material;
}

class LevelThemedElement : public ThemedElement {
 public:
  using MaterialRef = std::shared_ptr<engine::Material>;
  MaterialRef obstacleInnerMaterial;
  MaterialRef bouncyWallMaterial;
  MaterialRef smashyWallMaterialClean;
  MaterialRef smashyWallMaterialCracked;
  MaterialRef smashyWallMaterialVCracked;
  MaterialRef wallMaterial;

  // Recolours only while the menus exist; until then the materials keep the colours
  // they were made with.
  void RefreshTheme() override;
  // Colours the materials from `theme` whether or not the menus exist.
  void ApplyTheme(const DTheme& theme) const;

 protected:
  bool GetGraphic() override { return true; }
};
