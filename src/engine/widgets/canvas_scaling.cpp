/*
 * Trims the screen to the allowed aspects, then fits the reference inside what is left.
 */
#include "engine/widgets/canvas_scaling.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace engine::ui {

CanvasScaling FitCanvas(glm::ivec2 screenPixels, glm::vec2 reference) {
  // At least one pixel each way, so a zero-sized screen cannot cause a division by zero.
  glm::vec2 screen = glm::max(glm::vec2(screenPixels), glm::vec2(1));
  float aspect = std::clamp(screen.x / screen.y, kNarrowestCanvasAspect, kWidestCanvasAspect);
  glm::vec2 viewport = screen;
  // 3000 x 1000 is trimmed to about 2333 x 1000, giving scale 1.333, a 1750 x 750 canvas and side
  // bars of about 333 pixels.
  if (screen.x / screen.y > aspect) viewport.x = screen.y * aspect;
  if (screen.x / screen.y < aspect) viewport.y = screen.x / aspect;

  CanvasScaling scaling;
  scaling.scale = std::min(viewport.x / reference.x, viewport.y / reference.y);
  scaling.size = viewport / scaling.scale;
  scaling.viewportSize = viewport;
  scaling.viewportMin = (screen - viewport) * 0.5f;
  return scaling;
}

}  // namespace engine::ui
