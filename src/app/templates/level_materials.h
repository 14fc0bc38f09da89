// The one material that the level's pieces share beyond the asset registry's: the
// inside of obstacles and the world outside the corridor (the theme's grid colour).
// It lives with the running engine, like the registry.
#pragma once

#include <memory>

namespace engine {
class Material;
}

namespace app {

const std::shared_ptr<engine::Material>& ObstacleInnerMaterial();

}  // namespace app
