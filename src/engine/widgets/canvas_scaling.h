// How the UI's canvas meets the screen. The canvas is designed at 1334 x 750 units and
// scaled to fit, so the designed area is always whole on screen; a screen wider or
// taller than that shows more canvas, up to 21:9 and down to 4:3, and bars beyond.
#pragma once

#include <glm/vec2.hpp>

namespace engine::ui {

inline constexpr glm::vec2 kCanvasReferenceSize{1334.0f, 750.0f};
inline constexpr float kNarrowestCanvasAspect = 4.0f / 3.0f;
inline constexpr float kWidestCanvasAspect = 21.0f / 9.0f;

struct CanvasScaling {
  float scale = 1;            // screen pixels per canvas unit
  glm::vec2 size{0};          // the canvas in units: the reference, widened or heightened
  glm::vec2 viewportMin{0};   // the canvas on screen, pixels from the top left
  glm::vec2 viewportSize{0};  // the rest of the screen shows bars
  bool operator==(const CanvasScaling&) const = default;
};

CanvasScaling FitCanvas(glm::ivec2 screenPixels, glm::vec2 reference = kCanvasReferenceSize);

}  // namespace engine::ui
