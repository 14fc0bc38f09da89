/*
 * Signs drawables in and out of the registry list that each camera walks when rendering.
 */
#include "engine/graphics/drawable.h"

#include "engine/graphics/graphics_registry.h"

namespace engine {

void Drawable::OnEnable() { Graphics().drawables.push_back(this); }

void Drawable::OnDisable() {
  GraphicsRegistry::Remove(Graphics().drawables, static_cast<Drawable*>(this));
}

}  // namespace engine
