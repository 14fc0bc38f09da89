// Private to the physics folder: hands contacts to the components' protected hooks
// (Component names this class its friend). A failure thrown by a hook is logged and
// the other hearers still hear.
#pragma once

#include "engine/physics/collision.h"
#include "engine/scene/component.h"

namespace engine {

enum class ContactPhase { Enter, Stay, Exit };

class ContactDispatch {
 public:
  static void Collision(Component& hearer, ContactPhase phase, const engine::Collision& collision);
  static void Trigger(Component& hearer, ContactPhase phase, Collider& other);
};

}  // namespace engine
