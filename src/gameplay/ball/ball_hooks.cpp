#include "gameplay/ball/ball_hooks.h"

#include "engine/scene/service_store.h"

namespace {

struct HookSlot {
  BallHooks::Hook lineBounced;
};

}  // namespace

void BallHooks::SetLineBounced(Hook hook) {
  engine::Services().Get<HookSlot>().lineBounced = std::move(hook);
}

void BallHooks::LineBounced() {
  if (const Hook& hook = engine::Services().Get<HookSlot>().lineBounced) hook();
}
