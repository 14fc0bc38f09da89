// Theme colours for what the world draws: sprites, particle systems, the materials
// of particles and meshes, and the level's walls. Materials are shared, so colouring
// one colours every object that draws with it.
#pragma once

#include <memory>

#include "content/themed_element.h"
#include "engine/scene/handle.h"
#include "gameplay/level/level_themed_element.h"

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

// Colours the layered material of the renderer beside it: its flat colour in `element`,
// its front layer in `frontElement`.
class LayeredRendererThemedElement : public ThemedElement {
 public:
  DTheme::ThemeElement frontElement = DTheme::ThemeElement::ui_panel;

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

// The level's wall materials are coloured by the level's own element.
