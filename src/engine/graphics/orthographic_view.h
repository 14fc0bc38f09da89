// An orthographic view: a point at the centre, a half-height in world units (the
// orthographic size) and the pixel size of what it draws into. It converts between
// screen pixels (from the top left, as touches arrive) and world positions. The UI
// pass uses one too, with canvas units for world units.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace engine {

class OrthographicView {
 public:
  glm::vec2 Position() const { return position_; }
  void SetPosition(glm::vec2 position) { position_ = position; }
  float OrthographicSize() const { return size_; }
  void SetOrthographicSize(float halfHeight) { size_ = halfHeight; }
  glm::ivec2 Viewport() const { return viewport_; }
  void SetViewport(glm::ivec2 pixels) { viewport_ = pixels; }

  // Width over height of the viewport (1 when it has no size yet).
  float Aspect() const;
  glm::vec2 HalfExtents() const { return {size_ * Aspect(), size_}; }
  float WorldUnitsPerPixel() const;

  glm::mat4 ViewProjection() const;
  glm::vec2 ScreenToWorld(glm::vec2 pixels) const;
  glm::vec2 WorldToScreen(glm::vec2 world) const;

 private:
  glm::vec2 position_{0.0f};
  float size_ = 5.0f;
  glm::ivec2 viewport_{1, 1};
};

}  // namespace engine
