/*
 * Puts one texture in both layers of the material, colours them from the theme and moves their
 * offsets every frame. The material is taken from the mesh renderer in Awake; without one, the
 * texture, theme and scroll steps do nothing. The art comes through a loader kept in the engine's
 * service store.
 */
#include "gameplay/camera/background.h"

#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/service_store.h"

namespace {

constexpr float kOffsetPerUnit = 0.01f;  // texture widths per world unit, before parallax

struct LoaderSlot {
  engine::Hook<const engine::Texture*(const std::string& path)> loader{"Background.textureLoader"};
};

}  // namespace

void Background::SetTextureLoader(TextureLoader loader) {
  engine::Services().Get<LoaderSlot>().loader = std::move(loader);
}

engine::HookState Background::TextureLoaderCall() {
  return engine::Services().Get<LoaderSlot>().loader.State();
}

void Background::Awake() {
  if (auto* renderer = Object().GetComponent<engine::MeshRenderer>()) {
    material_ = renderer->SharedMaterial();
  }
  // GetGraphic and RefreshTheme depend on the material, so it is set before the base Awake runs.
  ThemedElement::Awake();
}

bool Background::GetGraphic() { return material_ != nullptr; }

void Background::SetBackgroundTexture(const DataTypes::Backgrounds& background) {
  const std::string& id = background.id;
  if (!material_) return;
  const engine::Texture* shown = material_->GetTexture("_MainTex1");
  // The loader names a texture by its id, so equal names mean the art is already up.
  if (shown && shown->Name() == id) return;
  const engine::Texture* texture = engine::Services().Get<LoaderSlot>().loader("Textures/BG/" + id);
  material_->SetTexture("_MainTex1", texture);
  material_->SetTexture("_MainTex2", texture);
}

void Background::RefreshTheme() {
  if (!material_) return;
  glm::vec4 c1 = DTheme::Current().GetColorForTheme(element);
  glm::vec4 c2 = DTheme::Current().GetColorForTheme(element2);
  material_->SetColor("_Color", c1);
  material_->SetColor("_MidColor", c1 + (c2 - c1) * 0.5f);
  material_->SetColor("_FrontColor", c2);
}

void Background::Update() {
  if (!material_) return;
  glm::vec2 p = glm::vec2(GetTransform().Position()) * kOffsetPerUnit;
  // With the default amounts, x = 100 gives p.x = 1 and offsets of 0.9 and 0.45.
  material_->SetTextureOffset("_MainTex1", p * topParallaxAmount);
  material_->SetTextureOffset("_MainTex2", p * midParallaxAmount);
}
