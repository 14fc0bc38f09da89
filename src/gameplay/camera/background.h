// The level's backdrop: one mesh whose material layers the same background art
// twice at two parallax rates, tinted in three theme colours. It rides with the
// camera, and its own world position drives the texture offsets, so the pattern
// drifts behind the track.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "content/d_theme.h"
#include "content/sheet_backgrounds.h"
#include "content/themed_element.h"
#include "engine/scene/hook.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

class Background : public ThemedElement {
 public:
  // Loads a background's art by its resource path ("Textures/BG/" + the row's id) and
  // names the texture by the id; none when there is no such art.
  using TextureLoader = std::function<const engine::Texture*(const std::string& path)>;
  static void SetTextureLoader(TextureLoader loader);
  static engine::HookState TextureLoaderCall();

  DTheme::ThemeElement element2 = DTheme::ThemeElement::g_fog2;
  glm::vec2 topParallaxAmount{0.9f, 0.2f};
  glm::vec2 midParallaxAmount{0.45f, 0.1f};

  // Shows a row of the backgrounds table; the one already shown loads nothing.
  void SetBackgroundTexture(const DataTypes::Backgrounds& background);
  void RefreshTheme() override;
  engine::Material* GetMaterial() const { return material_.get(); }

 protected:
  void Awake() override;
  void Update() override;
  bool GetGraphic() override;

 private:
  std::shared_ptr<engine::Material> material_;
};
