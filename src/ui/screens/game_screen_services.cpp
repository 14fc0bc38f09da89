/*
 * Keeps one set of hooks in the engine's service store under a file-private type, so it is reached
 * through Get and Set. Set replaces every hook at once.
 */
#include "ui/screens/game_screen_services.h"

#include <utility>

#include "engine/scene/service_store.h"

namespace {
struct Bound {
  GameScreenServices services;
};
}  // namespace

const GameScreenServices& GameScreenServices::Get() {
  return engine::Services().Get<Bound>().services;
}

void GameScreenServices::Set(GameScreenServices services) {
  engine::Services().Get<Bound>().services = std::move(services);
}

std::vector<engine::HookState> GameScreenServices::Calls() const {
  // A hook added to the struct must be listed here too, or the start-up check misses it.
  return {flushRecording.State(),  startRecording.State(),   pauseRecording.State(),
          hasPausePreview.State(), playPausePreview.State(), stopPausePreview.State(),
          hasEndPreview.State(),   playEndPreview.State(),   stopEndPreview.State(),
          sendTrackerData.State(), openExternalUrl.State()};
}
