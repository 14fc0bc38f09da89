// The named physics layers. An object's layer (GameObject::Layer) decides which
// other layers its colliders meet; the physics world holds the matrix of which
// pairs collide. The table is fixed: the game looks its layers up by name.
#pragma once

#include <string_view>

namespace engine {

class PhysicsLayers {
 public:
  static constexpr int kDefault = 0;
  // Box2D filters by 16-bit categories, so there can be no more layers than this.
  static constexpr int kMaxLayers = 16;

  // The layer of that name, or -1 when there is none.
  static int ByName(std::string_view name);
  // The name of a layer, or "" for an unnamed or out-of-range index.
  static std::string_view Name(int layer);
  static int Count();
};

}  // namespace engine
