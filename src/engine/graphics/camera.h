// An orthographic camera on a scene object: it looks down at its object's position
// and, each frame, draws the drawables on its layers into the window or its target
// texture. Cameras draw in order of depth; the UI is a camera in canvas units.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/graphics/color.h"
#include "engine/graphics/orthographic_view.h"
#include "engine/scene/component.h"

namespace engine {

class RenderTexture;

class Camera : public Component {
 public:
  // The camera marked main, else the first that draws into the window; none if none.
  static Camera* Main();
  bool IsMain() const { return main_; }
  void SetMain(bool main) { main_ = main; }

  float OrthographicSize() const { return size_; }
  void SetOrthographicSize(float halfHeight) { size_ = halfHeight; }
  // Width over height of what it draws into.
  float Aspect() const;
  // Cleared to this colour before drawing; none draws over what is there.
  std::optional<Color> Background() const { return background_; }
  void SetBackground(std::optional<Color> color) { background_ = color; }
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  // Bit n set: objects on layer n are drawn.
  std::uint32_t CullingMask() const { return cullingMask_; }
  void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }

  // None: the window. The texture must outlive its use here.
  const RenderTexture* Target() const { return target_; }
  void SetTarget(const RenderTexture* target) { target_ = target; }

  // Called each time this camera has drawn an image (the GIF recorder copies it then).
  using PostRender = std::function<void(Camera&)>;
  void SetPostRender(PostRender hook) { postRender_ = std::move(hook); }

  // Pixels from the top left of the target; z is carried through unchanged.
  glm::vec3 ScreenToWorldPoint(glm::vec3 pixels) const;
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::ivec2 PixelSize() const;
  OrthographicView View() const;

  // Draws once now, also when disabled (an overlay into a GIF frame). Does nothing
  // when the engine runs without drawing.
  void Render();
  void RunPostRender() {
    if (postRender_) postRender_(*this);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float size_ = 5.0f;
  std::optional<Color> background_ = Color(0.0f, 0.0f, 0.0f, 1.0f);
  float depth_ = 0.0f;
  std::uint32_t cullingMask_ = 0xffffffffu;
  const RenderTexture* target_ = nullptr;
  PostRender postRender_;
  bool main_ = false;
};

}  // namespace engine
