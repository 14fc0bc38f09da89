// What the drawing pass of the running engine knows: the live cameras and drawables
// (they sign in and out as they are enabled and disabled), the renderer when there
// is a context, and the picture size. Kept in the engine's service store.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Drawable;
class Renderer;

struct GraphicsRegistry {
  std::vector<Camera*> cameras;
  std::vector<Drawable*> drawables;
  Renderer* renderer = nullptr;  // none when the engine runs without drawing
  glm::ivec2 screen_size{1280, 720};
  std::uint32_t next_particle_seed = 1;

  template <typename T>
  static void Remove(std::vector<T*>& list, T* item) {
    for (auto& entry : list) {
      if (entry == item) {
        entry = list.back();
        list.pop_back();
        return;
      }
    }
  }
};

// The registry of the running engine's service store.
GraphicsRegistry& Graphics();

}  // namespace engine
