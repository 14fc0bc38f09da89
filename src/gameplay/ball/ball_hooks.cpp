/*
 * Keeps one callback in the engine's service store; setting another replaces it, and reporting
 * with none set does nothing.
 */
#include "gameplay/ball/ball_hooks.h"

#include "engine/scene/service_store.h"

namespace {

struct HookSlots {
  BallHooks::Hook safeWallBounced;
};

HookSlots& Slots() { return engine::Services().Get<HookSlots>(); }

}  // namespace

void BallHooks::SetSafeWallBounced(Hook hook) { Slots().safeWallBounced = std::move(hook); }

void BallHooks::SafeWallBounced() {
  if (const Hook& hook = Slots().safeWallBounced) hook();
}
