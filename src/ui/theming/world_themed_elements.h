// Theme colours for what the world draws: sprites, particle systems, the materials
// of particles and meshes, and the level's walls. Materials are shared, so colouring
// one colours every object that draws with it.
#pragma once

#include <memory>

#include "content/themed_element.h"
#include "engine/scene/handle.h"

namespace engine {
class SpriteRenderer;
class ParticleSystem;
class Material;
}  // namespace engine

class SpriteRendererThemedElement : public ThemedElement {
 public:
  void RefreshTheme() override;

 protected:
  bool GetGraphic() override;

 private:
  engine::Handle<engine::SpriteRenderer> sr;
};

class ParticleSystemThemedElement : public ThemedElement {
 public:
  void RefreshTheme() override;

 protected:
  bool GetGraphic() override;

 private:
  engine::Handle<engine::ParticleSystem> ps;
};

// Tints the shared material of the renderer beside it ("_TintColor").
class ParticleThemedElement : public ThemedElement {
 public:
  void RefreshTheme() override;

 protected:
  bool GetGraphic() override;

 private:
  std::weak_ptr<engine::Material> m;
};

// Sets the main colour of the shared material of the renderer beside it.
class RendererThemedElement : public ThemedElement {
 public:
  void RefreshTheme() override;

 protected:
  bool GetGraphic() override;

 private:
  std::weak_ptr<engine::Material> m;
};

// The level's six wall materials, each with its fixed role. It waits for the screen
// manager, so a level run on its own keeps the colours it was made with.
class LevelThemedElement : public ThemedElement {
 public:
  std::shared_ptr<engine::Material> obstacleInnerMaterial;
  std::shared_ptr<engine::Material> bouncyWallMaterial;
  std::shared_ptr<engine::Material> smashyWallMaterialClean;
  std::shared_ptr<engine::Material> smashyWallMaterialCracked;
  std::shared_ptr<engine::Material> smashyWallMaterialVCracked;
  std::shared_ptr<engine::Material> wallMaterial;

  void RefreshTheme() override;

 protected:
  bool GetGraphic() override { return true; }
};
