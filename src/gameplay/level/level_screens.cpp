/*
 * Keeps the one set of screen hooks that gameplay calls through, in a slot of the engine's service
 * store. Start-up hands the bound set to Set, and gameplay then reaches it through Get.
 */
#include "gameplay/level/level_screens.h"

#include "engine/scene/service_store.h"

namespace {
// Lives with the running engine, so a relaunch starts without screens.
struct ScreensSlot {
  LevelScreens screens;
};
}  // namespace

const LevelScreens& LevelScreens::Get() { return engine::Services().Get<ScreensSlot>().screens; }

// Replaces the whole set at once, so a hook left unbound in `screens` does not keep its earlier
// binding.
void LevelScreens::Set(LevelScreens screens) {
  engine::Services().Get<ScreensSlot>().screens = std::move(screens);
}

// The list is written by hand: a new hook must be added here too, or the start-up check cannot see
// it.
std::vector<engine::HookState> LevelScreens::Calls() const {
  return {onGameScreen.State(),    transitioning.State(),         switchToGameEnd.State(),
          onGameStart.State(),     pickupCollected.State(),       pickupSlots.State(),
          setUnpauseTimer.State(), hideUnpauseTimer.State(),      onLineBounce.State(),
          inEditor.State(),        needToShowReviveVideo.State(), setRewardOffers.State()};
}
