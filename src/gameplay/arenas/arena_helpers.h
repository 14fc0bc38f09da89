// Small pieces that the three arenas share.
#pragma once

#include "engine/scene/game_object.h"

namespace arena {

// Destroys every child of `container`: the markers of the run being left.
void DestroyChildren(engine::GameObject* container);

}  // namespace arena
