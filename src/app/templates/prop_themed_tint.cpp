/*
 * Paints whichever renderers sit on the tint's own object in the current theme's colour for its
 * role, and reports whether there is anything to paint.
 */
#include "app/templates/prop_themed_tint.h"

#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/scene/game_object.h"

namespace app {

bool ThemedTint::GetGraphic() {
  engine::GameObject& object = Object();
  auto* mesh = object.GetComponent<engine::MeshRenderer>();
  // A mesh counts only once it has a material, the same test that RefreshTheme makes.
  return object.GetComponent<engine::SpriteRenderer>() ||
         object.GetComponent<engine::TrailRenderer>() || (mesh && mesh->SharedMaterial());
}

void ThemedTint::RefreshTheme() {
  glm::vec4 c = DTheme::Current().GetColorForTheme(element);
  engine::GameObject& object = Object();
  if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
    sprite->SetColor(c);
  }
  if (auto* trail = object.GetComponent<engine::TrailRenderer>()) {
    trail->SetColors(c, glm::vec4(glm::vec3(c), 0));
  }
  auto* mesh = object.GetComponent<engine::MeshRenderer>();
  // This recolours every mesh that shares the material.
  if (mesh && mesh->SharedMaterial()) mesh->SharedMaterial()->SetMainColor(c);
}

}  // namespace app
