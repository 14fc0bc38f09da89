// SIGTERM and SIGINT ask the game to quit like closing its window does: the frame
// in progress finishes, progress is saved, and the game exits with 0.
#pragma once

#include "engine/scene/engine.h"

namespace app {

void InstallQuitSignals();

// Turns a caught signal into Engine::Quit at the start of the next frame.
class QuitSignalWatch : public engine::System {
 public:
  void BeginFrame() override;
};

}  // namespace app
