/*
 * Each element here works in two steps: GetGraphic looks up what to colour on its own object and
 * reports whether it found it, and RefreshTheme writes the current theme's colour there. Sprites
 * and particle systems are held by handle, materials by weak pointer, so no element keeps its
 * target alive, and a refresh after the target is gone does nothing. The roles are looked up again
 * at each refresh, so a changed theme or role shows at the next one.
 */
#include "ui/theming/world_themed_elements.h"

#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "ui/framework/ui_screen_manager.h"

namespace {

const glm::vec4& ColourOf(DTheme::ThemeElement role) {
  return DTheme::Current().GetColorForTheme(role);
}

// The shared material of whichever renderer sits on the object, or none.
std::shared_ptr<engine::Material> RendererMaterial(engine::GameObject& object) {
  // The order decides when an object carries several renderers: with a mesh and a trail, the
  // mesh's material is returned. The first renderer found ends the search even if it has no
  // material.
  if (auto* mesh = object.GetComponent<engine::MeshRenderer>()) return mesh->SharedMaterial();
  if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) return sprite->SharedMaterial();
  if (auto* particles = object.GetComponent<engine::ParticleSystem>()) {
    return particles->SharedMaterial();
  }
  if (auto* trail = object.GetComponent<engine::TrailRenderer>()) return trail->SharedMaterial();
  return nullptr;
}

}  // namespace

bool SpriteRendererThemedElement::GetGraphic() {
  sr = engine::Handle<engine::SpriteRenderer>(Object().GetComponent<engine::SpriteRenderer>());
  return static_cast<bool>(sr);
}
void SpriteRendererThemedElement::RefreshTheme() {
  if (auto* renderer = sr.Get()) renderer->SetColor(ColourOf(element));
}

bool ParticleSystemThemedElement::GetGraphic() {
  ps = engine::Handle<engine::ParticleSystem>(Object().GetComponent<engine::ParticleSystem>());
  return static_cast<bool>(ps);
}
void ParticleSystemThemedElement::RefreshTheme() {
  if (auto* particles = ps.Get()) particles->SetStartColor(ColourOf(element));
}

bool ParticleThemedElement::GetGraphic() {
  std::shared_ptr<engine::Material> material = RendererMaterial(Object());
  m = material;
  return material != nullptr;
}
void ParticleThemedElement::RefreshTheme() {
  if (auto material = m.lock()) material->SetColor("_TintColor", ColourOf(element));
}

bool LayeredRendererThemedElement::GetGraphic() {
  std::shared_ptr<engine::Material> material = RendererMaterial(Object());
  m = material;
  return material != nullptr;
}
void LayeredRendererThemedElement::RefreshTheme() {
  // Both colours are set under one lock, so the material can't go away between them.
  if (auto material = m.lock()) {
    material->SetMainColor(ColourOf(element));
    material->SetColor("_FrontColor", ColourOf(frontElement));
  }
}

bool RendererThemedElement::GetGraphic() {
  std::shared_ptr<engine::Material> material = RendererMaterial(Object());
  m = material;
  return material != nullptr;
}
void RendererThemedElement::RefreshTheme() {
  if (auto material = m.lock()) material->SetMainColor(ColourOf(element));
}
