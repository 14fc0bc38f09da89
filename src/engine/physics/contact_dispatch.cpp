/*
 * Picks the hook that fits a contact's phase and calls it on one hearer. Both entry points pass
 * their switch as a lambda to one guard, so exceptions are caught in a single place. The guard
 * doesn't rethrow, which lets the caller's loop over hearers go on.
 */
#include "engine/physics/contact_dispatch.h"

#include <exception>

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

// Stay with trigger set gives "OnTriggerStay"; Exit leaves the switch for the shared last return.
const char* HookName(ContactPhase phase, bool trigger) {
  switch (phase) {
    case ContactPhase::Enter:
      return trigger ? "OnTriggerEnter" : "OnCollisionEnter";
    case ContactPhase::Stay:
      return trigger ? "OnTriggerStay" : "OnCollisionStay";
    case ContactPhase::Exit:
      break;
  }
  return trigger ? "OnTriggerExit" : "OnCollisionExit";
}

template <typename Call>
void Guarded(Component& hearer, ContactPhase phase, bool trigger, Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    LogError("{} of {} failed: {}", HookName(phase, trigger), hearer.Object().Name(), error.what());
  } catch (...) {
    // Something thrown that isn't a std::exception has no what(), so only the hook and the object
    // are logged.
    LogError("{} of {} failed", HookName(phase, trigger), hearer.Object().Name());
  }
}

}  // namespace

// The struct needs its namespace here because this method's own name hides it.
void ContactDispatch::Collision(Component& hearer, ContactPhase phase,
                                const engine::Collision& collision) {
  Guarded(hearer, phase, false, [&] {
    switch (phase) {
      case ContactPhase::Enter:
        hearer.OnCollisionEnter(collision);
        break;
      case ContactPhase::Stay:
        hearer.OnCollisionStay(collision);
        break;
      case ContactPhase::Exit:
        hearer.OnCollisionExit(collision);
        break;
    }
  });
}

void ContactDispatch::Trigger(Component& hearer, ContactPhase phase, Collider& other) {
  Guarded(hearer, phase, true, [&] {
    switch (phase) {
      case ContactPhase::Enter:
        hearer.OnTriggerEnter(other);
        break;
      case ContactPhase::Stay:
        hearer.OnTriggerStay(other);
        break;
      case ContactPhase::Exit:
        hearer.OnTriggerExit(other);
        break;
    }
  });
}

}  // namespace engine
