#include "gameplay/level/level_screens.h"

#include "engine/scene/service_store.h"

namespace {
// Lives with the running engine, so a relaunch starts without screens.
struct ScreensSlot {
  LevelScreens screens;
};
}  // namespace

const LevelScreens& LevelScreens::Get() { return engine::Services().Get<ScreensSlot>().screens; }

void LevelScreens::Set(LevelScreens screens) {
  engine::Services().Get<ScreensSlot>().screens = std::move(screens);
}
