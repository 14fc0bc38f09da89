/*
 * Draws the scene through an orthographic view and converts points between pixels and world. A
 * camera joins the shared registry when enabled and leaves it when disabled, and Main() picks from
 * that list. Each question about size, aspect or position builds a fresh view from the object's
 * transform and the target's size, so nothing needs refreshing after a move or resize.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/drawable.h"
#include "engine/graphics/graphics_registry.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

Camera* Camera::Main() {
  Camera* firstOnScreen = nullptr;
  for (Camera* camera : Graphics().cameras) {
    if (camera->main_) return camera;
    // Remembered only as a fallback, since a camera marked main may still come later in the list.
    if (!camera->target_ && !firstOnScreen) firstOnScreen = camera;
  }
  return firstOnScreen;
}

void Camera::OnEnable() { Graphics().cameras.push_back(this); }

void Camera::OnDisable() { GraphicsRegistry::Remove(Graphics().cameras, this); }

glm::ivec2 Camera::PixelSize() const { return target_ ? target_->Size() : Graphics().screenSize; }

OrthographicView Camera::View() const {
  OrthographicView view;
  view.SetPosition(glm::vec2(GetTransform().Position()));
  view.SetOrthographicSize(size_);
  view.SetViewport(PixelSize());
  return view;
}

float Camera::Aspect() const { return View().Aspect(); }

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 pixels) const {
  return glm::vec3(View().ScreenToWorld(glm::vec2(pixels)), pixels.z);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  return glm::vec3(View().WorldToScreen(glm::vec2(world)), world.z);
}

void Camera::Render() {
  GraphicsRegistry& graphics = Graphics();
  if (!graphics.renderer) return;
  const OrthographicView view = View();
  Renderer& renderer = *graphics.renderer;
  renderer.BeginPass(view, target_, background_);
  for (Drawable* drawable : graphics.drawables) {
    const int layer = drawable->Object().Layer();
    // Bit n of the mask admits layer n: mask 5 (bits 0 and 2) draws layers 0 and 2 and skips layer
    // 1. Layers outside 0..31 have no bit, so they are drawn whatever the mask, and the range test
    // keeps the shift defined.
    if (layer >= 0 && layer < 32 && (cullingMask_ & (1u << layer)) == 0) continue;
    drawable->Draw(renderer, view);
  }
  renderer.EndPass();
  // Runs after the pass has ended.
  RunPostRender();
}

}  // namespace engine
