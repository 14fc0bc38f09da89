// What the drawing pass of the running engine knows: the live cameras and drawables
// (they sign in and out as they are enabled and disabled), the renderer when there
// is a context, and the picture size. Kept in the engine's service store.
#pragma once

#include <glm/vec2.hpp>

#include <algorithm>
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
  glm::ivec2 screenSize{1280, 720};
  std::uint32_t nextParticleSeed = 1;

  // Keeps the others in order, so draws that tie in every sort key keep their places
  // when something else goes away.
  template <typename T>
  static void Remove(std::vector<T*>& list, T* item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
  }
};

// The registry of the running engine's service store.
GraphicsRegistry& Graphics();

}  // namespace engine
